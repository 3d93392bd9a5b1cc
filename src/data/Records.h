// A ...ReadData is a row of a data table; a ...Data is the player's state of the same thing.
// Positions are in design units from the window's centre, times in milliseconds.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/Enums.h"
#include "data/Limits.h"
#include "framework/SoundId.h"
#include "framework/StringId.h"

// Some ids of a table, both ends included.
struct IdRange {
    constexpr bool Holds(int id) const { return id >= first && id <= last; }

    int first;
    int last;
};

// The next five purchases of an HQ unit or a tank. A step beyond the top level is all zeros.
struct UpgradePreview {
    std::array<int, kPreviewSteps> previewLevel{};
    std::array<double, kPreviewSteps> previewAttack{};
    std::array<int, kPreviewSteps> previewCrit{};
    std::array<double, kPreviewSteps> previewPrice{};
};

struct SkillPreview {
    std::array<int, kPreviewSteps> previewLevel{};
    std::array<int, kPreviewSteps> previewEffect{};
    std::array<double, kPreviewSteps> previewPrice{};
};

// What HQ units, skills and tank slots have in common.
struct Upgradable {
    bool unlocked = false;
    bool isNew = false;
    int level = 0;        // 0 until it is bought.
    int targetLevel = 0;  // What the gold pays for in UpgradeModeMax.
    int previewPos = 0;   // The step that the next purchase takes.
    double nextPrice = 0;
};

struct HqReadData : UpgradePreview {
    int id = 0;
    std::string file;
    int atktapmax = 0;    // Taps for one shot.
    int atktapmin = 0;    // Divides those taps while the HQ-auto item runs.
    int mininterval = 0;  // Time between shots while that item runs.
    int unlock = 0;       // A stage.
};

struct HqData : Upgradable {
    int tapsNeeded = 0;
    double attack = 0;
    int crit = 0;
    double nextAttack = 0;

    int tapCount = 0;
    int autoTapCount = 0;
    int shotVariant = 0;
    float posX = 0;
    float posY = 0;
    float muzzleX = 0;
    float muzzleY = 0;
    float hitX = 0;
    float hitY = 0;
    float recoil1 = 0;
    float recoil2 = 0;
};

struct SkillReadData : SkillPreview {
    int id = 0;
    std::string file;
    int unlock = 0;
    int cooldown = 0;
    int duration = 0;
};

struct SkillData : Upgradable {
    int effect = 0;
    int nextEffect = 0;
    SkillState state = SkillStateReady;
    float keptCooldown = 0;         // What was left when a supply box interrupted the cooldown.
    std::int64_t cooldownTick = 0;  // A moment of the wall clock, as the time stamps of the game data.
};

struct HeroReadData : UpgradePreview {
    int id = 0;
    std::string file;
    std::string name;     // Filled in by the tank book.
    int maxinterval = 0;  // Time between shots at the highest rate of fire,
    int minnterval = 0;   // and at the lowest.
    int unlock = 0;
    NationId nation = NationUssr;
    PassiveIconKind passiveIcon = PassiveIconNone;
    float effectnum1 = 0;
    float effectnum2 = 0;
    bool collected = false;
    // The muzzle, from the slot's position.
    float drawX = 0;
    float drawY = 0;
};

struct HeroData : Upgradable {
    bool kept = false;  // A tank lock holds this tank through a promotion.
    int tankRow = 0;
    double attack = 0;
    int interval = 0;
    int crit = 0;
    double nextAttack = 0;

    int shotCount = 0;  // At the current enemy.
    float slotX = 0;
    float slotY = 0;
    float hitX = 0;
    float hitY = 0;
    float recoil = 0;
};

inline constexpr int kNoLab = -1;

// A lab's next level; its last one once it is complete.
struct LabReadData {
    int id = 0;
    int researchPoint = 0;
    LabEffectType effecttype = LabEffectPlain;
    float effectnum = 0;
    int rewardCandidate = kNoLab;
};

struct LabData {
    bool unlocked = false;
    bool isNew = false;
    int levels = 0;
    int level = 0;
    LabEffectType effectType = LabEffectPlain;
    float value = 0;
};

struct AchieveReadData {
    int id = 0;
    int targetnum = 1;
    AchieveReward rewardKind = AchieveRewardOther;
    int rewardnum = 0;
};

struct AchieveData {
    bool reached = false;
    bool isNew = false;
    bool allDone = false;
    int row = 0;    // The current tier in achieveReadData.
    int level = 0;  // Tiers claimed.
    int progress = 0;
    float gauge = 0;
    int reported = 0;  // Tiers that the game services know of.
};

struct ShopData {
    bool present = false;
    bool isNew = false;
    ShopCurrency currency = ShopCurrencyVideo;
    int price = 0;
    int reward = 0;
    ShopItemStatus status = ShopItemNotOwned;
    int owned = 0;
    StringId textIndex{};  // The name. Up to the gem packs, the description follows it.
};

struct EnemyReadData {
    int id = 0;
    std::string file;
    NationId nation = NationUssr;
    int gen = 0;  // Spawn weight.
    SoundEffectId burstSound{};
};

struct EnemyData {
    EnemyKind kind = EnemyKindBoss;
    int row = 0;
    int gen = 0;
    float posX = 0;
    float posY = -520;
    // The area around the position in which hits land.
    float spreadX = 200;
    float spreadY = 200;
    float hitKick = 0;
    float entryDrop = 0;
    int weightStart = 0;
};

struct FieldReadData {
    NationId nation = NationUssr;
    GroundType ground = GroundGrass1;
    std::string fieldType;
    std::string bgm;
};

struct StageRow {
    double enemyHP = 0;
    double bossHP = 0;
    int crtRes = 0;
    double rewardGold = 0;
    double truckGold = 0;
    double bossGold = 0;
};

struct TankBookEntry {
    int tankRow = 0;
    NationId nation = NationUssr;
};

struct TankBookGroup {
    int count = 0;
    int start = 0;
};

// The labs that the last promotion granted (kNoLab for none), then the PromotionEntry values.
using PromotionResult = std::array<int, PromotionEntryCount>;

// The researched labs in display order.
using LabOrder = std::array<int, kLabCapacity>;
