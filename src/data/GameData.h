#pragma once

#include <cstdint>

#include "data/Enums.h"
#include "data/Limits.h"

// The player's progress. Every field is stored; the initial values are those of a new game.
struct GameData {
    bool tutorialDone = false;
    bool rewardTaken = false;
    bool videoCooldown = false;
    bool crossFireOn = false;
    bool hqAutoOn = false;
    bool pushTimersSet = false;

    int medals = 0;
    int gems = 0;
    int researchPoints = 0;
    int promotions = 0;
    int bestStage = kPromotionStage;

    int chapter = 0;
    int stage = 1;
    int fieldRow = kStartFieldRow;
    int wave = 1;
    int enemySlot = kNoSlot;
    int lastNormalSlot = kNoSlot;
    int lastBossSlot = kNoSlot;
    BossState bossState = BossStateWaves;

    int rewardDay = 0;
    UpgradeMode upgradeMode = UpgradeModeOne;
    // The gold as it is stored: goldMantissa x 1000^goldPower.
    int goldMantissa = 0;
    int goldPower = 0;
    // The shop rows of the running items.
    int crossFireRow = 0;
    int hqAutoRow = 0;
    int supplyBoxCount = 4;

    // Moments of the wall clock, in milliseconds; 0 is none. The file keeps their low 32 bits.
    std::int64_t lastEnemyTick = 0;
    std::int64_t rewardTick = 0;
    std::int64_t videoTick = 0;
    std::int64_t crossFireTick = 0;
    std::int64_t hqAutoTick = 0;

    bool reservedFlag1 = false;
    bool reservedFlag2 = false;
    bool reservedFlag3 = false;
    int reservedInt3 = 0;
    int reservedInt4 = 0;

    bool operator==(const GameData&) const = default;
};
