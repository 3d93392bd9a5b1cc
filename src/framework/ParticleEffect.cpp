/*
 * Keeps one particle system per ParticleId in a fixed bank of slots and starts, draws and stops
 * them by id. The first start of a slot loads its definition and later starts reuse the loaded
 * system, while drawing hands the active system to the root layer frame by frame. Init has to come
 * first, because loading textures and drawing both go through the layer it stores.
 */
#include "framework/ParticleEffect.h"

#include <algorithm>

namespace {

// A file serves every slot from its first one up to the next row.
struct SlotFile {
    ParticleId first;
    std::string_view name;
};

using enum ParticleId;

// Only the first id of each run has a row, and ids between two rows belong to the earlier one:
// tank muzzle 2 (id 16) has none, so it takes cannon_small01 from id 15.
constexpr auto kSlotFiles = std::to_array<SlotFile>({
    {Tap, "tap01"},
    {CoinBurst, "coin01"},
    {TapCoin, "coin02"},
    {Hq0Muzzle0, "gunfire01"},
    {Hq1Muzzle0, "cannon_small01"},
    {Hq2Muzzle0, "cannon_middle01"},
    {Hq3Muzzle0, "cannon_large01"},
    {Hq4Muzzle0, "cannon_xlarge01"},
    {TankMuzzle0, "gunfire01"},
    {Nth(TankMuzzle0, 1), "cannon_small01"},
    {Nth(TankMuzzle0, 3), "cannon_middle01"},
    {Nth(TankMuzzle0, 6), "cannon_large01"},
    {Smoke, "smoke01"},
    {HqHit0, "hit01"},
    {Nth(HqHit0, 1), "hit02"},
    {Nth(HqHit0, 2), "hit03"},
    {Nth(HqHit0, 3), "hit04"},
    {Nth(HqHit0, 4), "hit05"},
    {SpareExplosion, "explosion01"},
    {EnemyExplosion, "explosion02"},
    {BossMark, "boss_tank_mark2"},
    {SkillAura0, "activeskill01"},
    {Nth(SkillAura0, 1), "activeskill02"},
    {AirStrikeBlast, "activeskill03"},
    {TankHit0, "hit01"},
    {Nth(TankHit0, 1), "hit02"},
    {Nth(TankHit0, 3), "hit03"},
    {Nth(TankHit0, 6), "hit04"},
    {Barrage0, "explosion01"},
    {HeavyExplosion, "explosion04"},
    {TankOpen0, "tank_open01"},
    {PromotionBurst, "tank_open02"},
    {CrossFire, "skill_doublecross01"},
    {SkillButton0, "activeskill_use01"},
});
// PathOf searches by halves and would pick wrong files from an unsorted table, so a misplaced row
// stops the build.
static_assert(std::ranges::is_sorted(kSlotFiles, {}, &SlotFile::first));

// The tanks on the flanks aim inward. Degrees, by tank slot.
constexpr std::array<float, 8> kTankMuzzleRotations{0, 0, 10, -10, 7, -7, 7, -7};

// Tank muzzle 3 is id 17, so 17 - 14 = 3 gives -10 degrees. Effects other than the tank muzzles
// stay at 0.
float RotationOf(ParticleId id) {
    const AnyIndex tankSlot = Index(id) - Index(TankMuzzle0);
    return tankSlot.IsInside(kTankMuzzleRotations) ? kTankMuzzleRotations[tankSlot.value] : 0;
}

}  // namespace

std::string ParticleEffect::PathOf(ParticleId id) {
    // The search finds the first row that starts beyond the id, and one step back is the row that
    // covers it. Id 19 finds the row of id 20 and steps back to that of 17, cannon_middle01. The
    // row for id 0 guarantees that there is one to step back to.
    const auto file = std::ranges::upper_bound(kSlotFiles, id, {}, &SlotFile::first) - 1;
    return "Particles/" + std::string(file->name) + ".plist";
}

void ParticleEffect::Init(HLayer* drawOn) {
    layer = drawOn;
    particleSlots = {};
}

void ParticleEffect::Dispose() {
    particleSlots = {};
}

void ParticleEffect::loadPaticle(ParticleId id, engine::Point at, int count, float scale) {
    ParticleSlot& slot = particleSlots[Index(id)];
    slot.active = true;
    slot.position = at;
    slot.scale = scale;

    const bool isNew = !slot.system;
    if (isNew) {
        const auto loadTexture = [this](std::string_view path) { return SharedTexture(path); };
        // Seeded by the slot, so that twin barrels do not flash alike.
        slot.system = engine::ParticleSystem::Load(PathOf(id), loadTexture, Index(id));
    }
    // After a failed load the slot stays without a system, so drawPaticle skips it and the next
    // start tries to load again.
    if (!slot.system) return;
    // A first start keeps the count from the definition, except for CoinBurst, which takes the
    // caller's at once. Zero or kKeepCount leaves the present count alone.
    if (count > 0 && (!isNew || id == CoinBurst)) slot.system->SetTotalCount(count);
    slot.system->rotation = RotationOf(id);
    slot.system->Restart();
}

void ParticleEffect::drawPaticle(ParticleId id) {
    const ParticleSlot& slot = particleSlots[Index(id)];
    if (slot.active && slot.system) {
        layer->rootLayer->AddParticles(slot.system, slot.position, slot.scale * layer->designScale,
                                       HLayer::kZOrder);
    }
}

void ParticleEffect::stopPaticle(ParticleId id) {
    ParticleSlot& slot = particleSlots[Index(id)];
    if (slot.system) {
        slot.system->Stop();
        // drawPaticle passes over the slot from now on, so particles still in flight are no longer
        // shown.
        slot.active = false;
    }
}

void ParticleEffect::stopPaticle() {
    for (int id = 0; id < kParticleSlotCount; ++id) {
        stopPaticle(ParticleId{id});
    }
}

// Many slots draw with one picture, which is decoded only for the first of them.
engine::TexturePtr ParticleEffect::SharedTexture(std::string_view path) {
    // The slot being loaded has no system until Load returns, so it is skipped here and only
    // earlier slots can lend their picture.
    for (const ParticleSlot& slot : particleSlots) {
        if (!slot.system) continue;
        for (const engine::ParticleEmitter& emitter : slot.system->layers()) {
            if (emitter.texture()->name == path) return emitter.texture();
        }
    }
    engine::TexturePtr texture;
    layer->Load_Texture(texture, path);
    return texture;
}
