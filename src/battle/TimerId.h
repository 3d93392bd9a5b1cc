#pragma once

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
    Lab49Boost = 21,
    HqSecondShot0 = 22,  // One for each HQ unit; the giant cannon has no second barrel.
    HqShell0 = 26,       // One for each HQ unit; the machine guns hit at once.
    TankShell0 = 31,     // One for each tank slot.
    Shake = 39,
    Passive11010 = 40,
    DailyReward = 41,
    Flyby = 42,
    CrossFire = 43,
    Barrage0 = 44,  // Four of them.
    TapRate = 48,
    Passive11020 = 49,
    Passive17030 = 50,
    Passive17030Rest = 51,
    Passive13030 = 52,
    Passive15020 = 53,
    Passive17020 = 54,
    Count
};

constexpr TimerId SkillCooldownTimer(int skill) {
    return static_cast<TimerId>(static_cast<int>(TimerId::AttackBoostCooldown) + 2 * skill);
}

// The air strike has none: it lasts as long as the bomber flies.
constexpr TimerId SkillUseTimer(int skill) {
    return static_cast<TimerId>(static_cast<int>(TimerId::AttackBoostUse) + 2 * skill);
}

inline constexpr int kBarrageCount = 4;

inline constexpr int kSecondMs = 1000;
inline constexpr int kMinuteMs = 60 * kSecondMs;
inline constexpr int kHourMs = 60 * kMinuteMs;
inline constexpr int kDayMs = 24 * kHourMs;

inline constexpr int kBossTimeLimitMs = 30 * kSecondMs;
inline constexpr int kVideoCooldownMs = 15 * kMinuteMs;
inline constexpr int kAutoTapMs = 200;
