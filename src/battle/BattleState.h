// The small records that the battle screen is made of. Positions are window pixels unless said otherwise.
#pragma once

#include "engine/Geometry.h"

// What the loader does, a frame for each.
enum class LoadStep {
    PopupPictures,  // First, since the loading screen draws from them.
    BattlePictures,
    IconsButtonsAndSlots,
    UnitNames,
    LabNames,
    AchieveTexts,
    ShopTexts,
    UiLabels,
    DamageAndSmallDigits,
    LargeDigits,
    StartBattle,
};

enum class GameStatus {
    Start = 1,  // Taps do nothing yet.
    Battle,
    EnemyDown,
    StageClear,
};

// What Update hands out once no popup is open. While the ending is shown it keeps its own phase here.
enum class PendingStep {
    None = 0,
    Promotion = 1,
    DailyReward = 6,  // The state of rest.
    PromotionReward = 7,
    OfflineReward = 8,

    EndingFadeIn = 0,
    EndingHold = 1,
    EndingFadeOut = 2,
};

// A chapter is loaded while its card covers the battle, and begins when the card has left.
enum class ChapterStep { Load, Begin };

// Which multipliers a gain of gold gets.
enum class GoldKind { Plain, Kill, Tap };

// What a kill has won, paid with the next enemy in the same write, so that a restart in between fights the
// kill again or keeps it, and never both.
struct KillReward {
    double gold = 0;
    bool freeLevel = false;
};

// What has been earned but not yet counted up on screen.
struct GainCounter {
    double goldPending = 0;
    double goldStep = 0;
    int gemPending = 0;
    int gemStep = 0;
};

// A bar, in design units.
struct Gauge {
    float fullWidth = 0;
    float barHeight = 0;
    float shownWidth = 0;
};

enum class GaugeId { EnemyHp, BossTime, Count };

struct DamageNumber {
    static constexpr int kSlots = 10;
    static constexpr double kFree = -1;

    double value = kFree;
    float posX = 0;
    float posY = 0;
    bool critical = false;
    int alpha = engine::kOpaque;
};

enum class GiftKind {
    FiveGems,  // The first three are paid for with a video.
    ThreeGems,
    BigGold,
    Gold,
    CrossFire,
    HqAuto,
    AttackBoost,  // A free use of each skill, in the skills' order.
    GoldRush,
    AirStrike,
    Count,

    // No boxes, but the other things that a video can be for.
    ShopVideo = 100,
    AchievementVideo = 101,
};

constexpr bool NeedsVideo(GiftKind kind) {
    return kind < GiftKind::Gold;
}

constexpr int GiftGems(GiftKind kind) {
    return kind == GiftKind::FiveGems ? 5 : 3;
}

enum class Heading { Leftward, Rightward };

struct SupplyDrop {
    bool airshipFlying = false;
    bool boxFalling = false;
    Heading airshipDir = Heading::Leftward;
    float airshipX = 0;
    float airshipY = 0;
    float boxX = 0;
    float boxY = 0;
    int passCount = 0;  // How often the airship has left the screen on this flight.
    GiftKind giftKind = GiftKind::FiveGems;
    double giftGold = 0;

    bool BoxHangs() const { return !boxFalling && boxY == airshipY; }
};

struct Flyby {
    bool flybyOn = false;
    Heading flybyDir = Heading::Leftward;
    int flybyPlanes = 1;
    float flybyX = 0;
    float flybyY = 0;
};

struct AirStrike {
    int strikeFrame = -1;
    float bomberY = 0;
};

// The shells that burst around the enemy, for show, while the player taps.
struct Barrage {
    int tapCycle = 0;
    float barrageX = 0;
    float barrageY = 0;
};

enum class CutInState { Off = -1, Holding, SlidingIn, SlidingOut };

struct BossCutIn {
    static constexpr int kWidth = 392;

    int cutInOffset = kWidth;  // In design units; 0 is in place.
    CutInState cutInState = CutInState::Off;
    int cutInHold = -1;
};

enum class VideoResult { None, Watched, Closed };

// A video knows from its start what it pays: boxes keep falling and popups keep opening while it runs.
struct RewardedVideo {
    bool videoPending = false;
    VideoResult videoResult = VideoResult::None;
    GiftKind purpose = GiftKind::FiveGems;
    int category = 0;  // The AchieveKind of an achievement's video.
    double gold = 0;
};
