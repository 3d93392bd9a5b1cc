#pragma once

#include "framework/Enums.h"
#include "framework/Tick.h"

// The battle's countdowns. Those that run out in the same frame end in this order; the gaps are spare.
enum class TimerId {
    TankFire0 = 0,  // One for each tank slot.
    BossLimit = 8,
    AttackBoostCooldown = 9,
    AttackBoostUse = 10,
    GoldRushCooldown = 11,
    GoldRushUse = 12,
    AirStrikeCooldown = 13,
    VideoCooldown = 15,
    HqAuto = 16,
    AutoTap = 18,
    Airship = 19,
    AfterAirStrikeLab = 21,
    HqSecondShot0 = 22,  // One for each HQ unit; the giant cannon has no second barrel.
    HqShell0 = 26,       // One for each HQ unit; the machine guns hit at once.
    TankShell0 = 31,     // One for each tank slot.
    Shake = 39,
    OpeningFire = 40,
    DailyReward = 41,
    Flyby = 42,
    CrossFire = 43,
    Barrage0 = 44,  // Four of them.
    TapRate = 48,
    GoldPerHitDelay = 49,
    AfterCritical = 50,
    AfterCriticalRest = 51,
    Frenzy = 52,
    ChainCriticalRest = 53,
    AfterAirStrikeTank = 54,
    Count
};

constexpr TimerId SkillCooldownTimer(int skill) {
    return Nth(TimerId::AttackBoostCooldown, 2 * skill);
}

// The air strike has none: it lasts as long as the bomber flies.
constexpr TimerId SkillUseTimer(int skill) {
    return Nth(TimerId::AttackBoostUse, 2 * skill);
}

inline constexpr int kBarrageCount = 4;

inline constexpr int kBossTimeLimitMs = 30 * kSecondMs;
inline constexpr int kVideoCooldownMs = 15 * kMinuteMs;
