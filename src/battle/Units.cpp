/*
 * Draws the HQ, the tanks and the enemy from UserData, and lets their recoil, kick and drop
 * offsets decay as a side effect of drawing, so each Draw is meant to run once per frame. Init
 * borrows its collaborators first and then loads the pictures, because loading goes through the
 * borrowed layer. Pictures are found again by their loading order alone, so each Draw has to index
 * textures just as its loader filled them. Whatever is drawn later covers what was drawn before
 * it.
 */
#include "battle/Units.h"

#include <algorithm>
#include <string>

#include "battle/TextFormat.h"

namespace {

constexpr float kHqBodyY = 336;

// What wears off in a frame, in design units.
constexpr float kRecoilRecovery = 1;
constexpr float kKickRecovery = 2;
constexpr float kDropRecovery = 5;

// Recoil is a downward offset of 0 or more. It shrinks by 1 per call, so a recoil of 10 is gone
// after ten frames, and the floor keeps it from turning into an upward shift.
void RecoverRecoil(float& recoil) {
    recoil = std::max(recoil - kRecoilRecovery, 0.0F);
}

// A destroyed enemy glares for a moment, then dims.
float FlashOpacity(int frame) {
    constexpr int kLastGlareFrame = 2;
    constexpr int kDimStep = 30;
    constexpr int kDimmest = 64;
    // Up to frame 2 this yields kOpaque or more, which the clamp cuts back to full glare. Frame 5
    // is 3 * 30 = 90 below kOpaque, and the fading stops at 64.
    const int opacity = engine::kOpaque - kDimStep * (frame - kLastGlareFrame);
    return static_cast<float>(std::clamp(opacity, kDimmest, engine::kOpaque));
}

}  // namespace

// The pointers are not owned and must outlive the renderer. The layout is copied, so a later
// change of the layer's layout does not reach it.
void UnitRenderer::Borrow(HLayer* drawOn, SoundEngine* soundEngine, UserData* data, ParticleEffect* effects) {
    at = drawOn->layout();
    layer = drawOn;
    sound = soundEngine;
    userData = data;
    particles = effects;
}

void UnitRenderer::LoadPicture(std::string_view folder, std::string_view name) {
    layer->Load_Texture(textures, FormatText("Texture/Tank/%s/%s.qvi", {folder, name}));
}

engine::Point UnitRenderer::Shaken(float x, float y) const {
    return at.Centre(x + userData->shakeX, y + userData->shakeY);
}

void UnitRenderer::DrawParticles(ParticleId first, int count) {
    for (int i = 0; i < count; ++i) {
        particles->drawPaticle(Nth(first, i));
    }
}

void HeadQuarters::Init(HLayer* drawOn, SoundEngine* soundEngine, UserData* data, ParticleEffect* effects) {
    Borrow(drawOn, soundEngine, data, effects);
    Load_Content();
}

void HeadQuarters::Load_Content() {
    for (int unit = 0; unit < kHqCount; ++unit) {
        // Body before turret puts unit n at 2n and 2n + 1, which Draw relies on. File names count
        // from 1: unit 2 loads hq01_3_body as picture 4 and its turret as picture 5.
        LoadPicture("Hq", FormatText("hq01_%d_body", {unit + 1}));
        LoadPicture("Hq", FormatText("hq01_%d_turret", {unit + 1}));
    }
}

void HeadQuarters::Draw() {
    DrawParticles(ParticleId::SkillAura0, 2);
    DrawParticles(ParticleId::CrossFire);
    for (int index = 0; index < kHqCount; ++index) {
        HqData& unit = userData->hqData[index];
        if (unit.level <= 0) continue;
        const HqGun& gun = kHqGuns[index];
        const engine::TexturePtr& body = textures[2 * index];
        const engine::TexturePtr& turret = textures[2 * index + 1];
        layer->Draw(body, Shaken(0, kHqBodyY));
        if (gun.turrets == 1) {
            layer->Draw(turret, Shaken(unit.posX, unit.posY + unit.recoil1));
        } else {
            // The left turret mirrors posX and has its own recoil, so the two can kick back at
            // different moments.
            layer->Draw(turret, Shaken(-unit.posX, unit.posY + unit.recoil1));
            layer->Draw(turret, Shaken(unit.posX, unit.posY + unit.recoil2));
        }
        // Recovery follows the drawing, so a fresh recoil is seen at full size for one frame.
        RecoverRecoil(unit.recoil1);
        RecoverRecoil(unit.recoil2);
        DrawParticles(gun.firstMuzzle, gun.muzzles);
    }
}

void Hero::Init(HLayer* drawOn, SoundEngine* soundEngine, UserData* data, ParticleEffect* effects) {
    Borrow(drawOn, soundEngine, data, effects);
    Load_Content();
}

void Hero::Load_Content() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Every slot loads a picture, even one that Draw will skip at level 0, so that slot and
        // picture number stay equal.
        LoadPicture("Hero", userData->TankOf(slot).file);
    }
}

void Hero::ResetHeroImge() {
    DisposeHeroImge();
    Load_Content();
}

void Hero::Draw() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        HeroData& tank = userData->heroData[slot];
        if (tank.level == 0) continue;
        layer->Draw(textures[slot], Shaken(tank.slotX, tank.slotY + tank.recoil));
        RecoverRecoil(tank.recoil);
    }
    DrawParticles(ParticleId::TankMuzzle0, kSlotCount);
}

void Monster::Init(HLayer* drawOn, SoundEngine* soundEngine, UserData* data, ParticleEffect* effects) {
    Borrow(drawOn, soundEngine, data, effects);
    Load_Content();
}

void Monster::LoadChapterMonster() {
    // Pictures follow the order of enemyData, which lets DrawEnemy use one slot number for both.
    for (const EnemyData& enemy : userData->enemyData) {
        LoadPicture("Monster", userData->enemyReadData[enemy.row].file);
    }
}

void Monster::ResetChapterMonster() {
    DisposeChapterMonster();
    LoadChapterMonster();
}

void Monster::Draw(GameStatus status, int statusFrame) {
    // The even blasts of the barrage fall behind the enemy, the odd ones in front.
    DrawParticles(ParticleId::BossMark);
    DrawParticles(Nth(ParticleId::Barrage0, 0));
    DrawParticles(Nth(ParticleId::Barrage0, 2));

    if (const int slot = userData->gameData.enemySlot; slot != kNoSlot) DrawEnemy(slot, status, statusFrame);

    DrawParticles(ParticleId::Smoke);
    DrawParticles(ParticleId::HqHit0, kHqCount);
    DrawParticles(ParticleId::TankHit0, kSlotCount);
    DrawParticles(ParticleId::HeavyExplosion);
    DrawParticles(ParticleId::EnemyExplosion);
    DrawParticles(Nth(ParticleId::Barrage0, 1));
    DrawParticles(Nth(ParticleId::Barrage0, 3));
    DrawParticles(ParticleId::CoinBurst);
}

void Monster::DrawEnemy(int slot, GameStatus status, int statusFrame) {
    EnemyData& enemy = userData->enemyData[slot];
    if (status == GameStatus::EnemyDown) {
        flashOpacity = FlashOpacity(statusFrame);
        layer->Overlay_Effect_White(textures[slot], Shaken(enemy.posX, enemy.posY + enemy.hitKick), 0,
                                    flashOpacity);
    } else {
        layer->Draw(textures[slot], Shaken(enemy.posX, enemy.posY + enemy.entryDrop + enemy.hitKick));
    }
    // Both offsets lie above the resting place, so they are negative and climb to 0. A kick of -10
    // is gone after five frames, a drop of -50 after ten.
    enemy.hitKick = std::min(enemy.hitKick + kKickRecovery, 0.0F);
    enemy.entryDrop = std::min(enemy.entryDrop + kDropRecovery, 0.0F);
}
