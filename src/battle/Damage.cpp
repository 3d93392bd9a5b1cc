#include <algorithm>
#include <utility>

#include "battle/PlayTank.h"
#include "engine/Random.h"

namespace {

constexpr double kSmokeBelowShare = 0.3;
constexpr int kShakeMs = kSecondMs;
constexpr float kCriticalBlastSize = 1.5F;
constexpr int kFreeLevelSlot = 0;

// The coins that an enemy bursts into.
constexpr int kNormalCoins = 60;
constexpr int kTruckCoins = 120;
constexpr int kBossCoins = 180;
constexpr int kGoldRushCoinFactor = 10;

}  // namespace

// Before the first enemy is chosen any slot will do: they all stand in the same place.
EnemyData& PlayTank::Enemy() {
    return userData->enemyData[std::max(userData->gameData.enemySlot, 0)];
}

PlayTank::Point PlayTank::EnemyPoint(float below) {
    return at.Centre(Enemy().posX, Enemy().posY + below);
}

void PlayTank::AimAtEnemy(float& hitX, float& hitY) {
    const EnemyData& enemy = Enemy();
    hitX = enemy.posX - enemy.spreadX / 2 + engine::Random(static_cast<int>(enemy.spreadX));
    hitY = enemy.posY - enemy.spreadY / 2 + engine::Random(static_cast<int>(enemy.spreadY));
}

void PlayTank::KickEnemy(float kick) {
    if (Enemy().hitKick == 0) Enemy().hitKick = kick;
}

void PlayTank::ShowHit(float critical) {
    lastCrit = critical;
    if (critical > 1) {
        userData->lastHitDamage *= critical;
        StartParticle(ParticleId::HeavyExplosion, EnemyPoint(50), kCriticalBlastSize);
    }
    SetDamageNumber(userData->lastHitDamage, critical > 1);
}

// True when the hit destroys the enemy.
bool PlayTank::ChkDamage(double damage) {
    const bool kill = userData->Damage(damage);
    if (kill) {
        DestroyEnemy();
    } else if (!enemySmoke && userData->curHP > 0 &&
               userData->curHP < kSmokeBelowShare * userData->FullHP()) {
        enemySmoke = true;
        StartParticle(ParticleId::Smoke, EnemyPoint());
    }
    MeasureEnemy(gauges[GaugeId::EnemyHp]);
    return kill;
}

void PlayTank::DestroyEnemy() {
    const GameData& game = userData->gameData;
    sound->PlayEffectSound(userData->enemyReadData[Enemy().row].burstSound);
    const bool goldRush = userData->skillData[SkillGoldRush].state == SkillStateInUse;
    const int coins = PayKill() * (goldRush ? kGoldRushCoinFactor : 1);
    if (std::exchange(enemySmoke, false)) particles.stopPaticle(ParticleId::Smoke);
    if (userData->ChkHeroPassive(PassiveFreeLevel, kFreeLevelSlot)) killReward.freeLevel = true;
    particles.loadPaticle(ParticleId::CoinBurst, EnemyPoint(), coins, userData->particleScale);
    StartParticle(ParticleId::EnemyExplosion, EnemyPoint());

    // A new player's first gold points the way to the first upgrade.
    if (game.promotions == 0 && game.stage == 1 && game.wave == 1 && game.bossState == BossStateWaves) {
        newNotice[TabIndex(MenuTab::Hq)] = true;
        userData->hqData[HqMachineGuns].isNew = true;
    }
}

// Returns how many coins the enemy is worth on screen. The gold is counted now and paid with the next enemy.
int PlayTank::PayKill() {
    const auto owe = [this](double gold) {
        sound->PlayEffectSound(SoundEffectId::GoldIn);
        killReward.gold += MultiplyGold(gold, GoldKind::Kill);
    };
    if (userData->gameData.bossState == BossStateFight) {
        StopTimer(TimerId::BossLimit);
        particles.stopPaticle(ParticleId::BossMark);
        owe(userData->bossGold);
        return kBossCoins;
    }
    if (Enemy().kind == EnemyKindSpecial) {
        owe(userData->truckGold * LabFactor(LabTruckGold));
        return kTruckCoins;
    }
    owe(userData->rewardGold);
    return kNormalCoins;
}

void PlayTank::PayKillReward() {
    const KillReward reward = std::exchange(killReward, {});
    if (reward.gold > 0) CreditGold(reward.gold);
    if (reward.freeLevel) GrantFreeLevel();
}

// One level for the first slot, whatever multiplier its upgrade steps were last made for.
void PlayTank::GrantFreeLevel() {
    if (userData->heroData[kFreeLevelSlot].level >= kMaxUnitLevel) return;
    UpgradeMode& mode = userData->gameData.upgradeMode;
    const UpgradeMode chosen = std::exchange(mode, UpgradeModeOne);
    ChkHeroMenuUpgradeUnit(kFreeLevelSlot);
    userData->upgradeHeroUnit(kFreeLevelSlot);
    mode = chosen;
    ChkHeroMenuUpgradeUnit(kFreeLevelSlot);
    userData->Save();
}

void PlayTank::StartParticle(ParticleId id, Point point, float size) {
    particles.loadPaticle(id, point, ParticleEffect::kKeepCount, size * userData->particleScale);
}

void PlayTank::StartShake(ShakeMode mode) {
    userData->shakeMode = mode;
    statusFrame = -1;
    StartTimer(TimerId::Shake, kShakeMs);
}
