#pragma once

// The particle slots. A name that ends in 0 starts a family whose members are reached with Nth.
enum class ParticleId : int {
    Tap = 0,
    CoinBurst = 1,
    TapCoin = 2,
    Hq0Muzzle0 = 3,  // Four barrels.
    Hq1Muzzle0 = 7,  // Two barrels, as for the next two units.
    Hq2Muzzle0 = 9,
    Hq3Muzzle0 = 11,
    Hq4Muzzle0 = 13,
    TankMuzzle0 = 14,  // One for each tank slot.
    Smoke = 22,
    HqHit0 = 23,  // One for each HQ unit.
    SpareExplosion = 28,
    EnemyExplosion = 29,
    BossMark = 30,
    SkillAura0 = 31,  // The two timed skills.
    AirStrikeBlast = 33,
    TankHit0 = 34,  // One for each tank slot.
    Barrage0 = 42,  // Four blasts.
    HeavyExplosion = 46,
    TankOpen0 = 47,  // One for each tank slot of the promotion popup.
    PromotionBurst = 55,
    CrossFire = 56,
    SkillButton0 = 57,  // The two timed skills.
};

inline constexpr int kParticleSlotCount = 59;
