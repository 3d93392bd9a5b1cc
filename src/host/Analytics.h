// The event codes that the game reports to the host's analytics.
#pragma once

#include <cstdint>

enum class FirstTimeEvent : std::int32_t {
    Opening = 0,
    EarlyBossDefeated = 1,  // Up to stage 100.
};

// The later lab codes coincide with those of the achievements and the shop.
enum class RetentionEvent : std::int32_t {
    Opening = 0,
    OptionsOpened = 1,
    SupplyBoxPlainReward = 2,
    SupplyBoxVideoReward = 3,
    ChapterInterstitial = 4,
    BossDefeated = 5,
    HqUnitBought = 6,  // Plus the unit.
    SkillUsed = 11,    // Plus the skill.
    PromotionConfirmed = 14,
    TankBought = 15,              // Plus the slot.
    LabUnlocked = 23,             // Plus the lab.
    AchievementPlainReward = 53,  // Plus twice the category.
    AchievementVideoReward = 54,  // Plus twice the category.
    ShopRow = 73,                 // Plus the row's position in the shop's list, the video row being 0.
};

// A member of a family of events: `RetentionEvent::TankBought + slot`.
constexpr RetentionEvent operator+(RetentionEvent first, int offset) {
    return RetentionEvent{static_cast<std::int32_t>(first) + offset};
}
