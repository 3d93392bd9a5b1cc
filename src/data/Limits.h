// The sizes of the game. The capacities are part of the progress file's format; the counts are in use.
#pragma once

inline constexpr int kHqCount = 5;
inline constexpr int kSkillCount = 3;
inline constexpr int kSlotCount = 8;
inline constexpr int kTanksPerSlot = 3;
inline constexpr int kTankCount = kSlotCount * kTanksPerSlot;
inline constexpr int kLabCount = 45;
inline constexpr int kLabsPerGroup = 20;
inline constexpr int kAchieveKindCount = 10;
inline constexpr int kShopRowCount = 23;
inline constexpr int kFieldCount = 16;
inline constexpr int kNationCount = 14;
inline constexpr int kGroundCount = 7;
inline constexpr int kRewardDays = 7;

inline constexpr int kHqCapacity = 30;
inline constexpr int kSkillCapacity = 10;
inline constexpr int kSlotCapacity = 20;
inline constexpr int kTankCapacity = 160;
inline constexpr int kLabCapacity = 60;
inline constexpr int kAchieveRowCapacity = 200;
inline constexpr int kAchieveKindCapacity = 20;
inline constexpr int kShopCapacity = 50;
inline constexpr int kEnemyCapacity = 200;
inline constexpr int kFieldCapacity = 40;
inline constexpr int kTankBookCapacity = 200;
inline constexpr int kFlagBlockSize = 200;

inline constexpr int kMaxUnitLevel = 4000;
inline constexpr int kMaxSkillLevel = 20;
inline constexpr int kPreviewSteps = 5;

inline constexpr int kLastStage = 1300;
inline constexpr int kEndingStage = kLastStage + 1;
inline constexpr int kStagesPerChapter = 10;
inline constexpr int kChapterCount = 20;
inline constexpr int kLastNormalWave = 9;
inline constexpr int kBossWave = 10;
inline constexpr int kStartFieldRow = 7;

// The HQ-auto item taps this often.
inline constexpr int kAutoTapMs = 200;

// An enemy's id is kFirstEnemyId + kEnemyIdsPerChapter x chapter + its number in the chapter.
inline constexpr int kFirstEnemyId = 20100;
inline constexpr int kEnemyIdsPerChapter = 100;

// A chapter's enemy slots: the gold truck, four ordinary enemies, four bosses.
inline constexpr int kNoSlot = -1;
inline constexpr int kSpecialSlot = 0;
inline constexpr int kFirstNormalSlot = 1;
inline constexpr int kFirstBossSlot = 5;
inline constexpr int kEnemySlotCount = 9;
// A chapter's bosses are the next chapter's ordinary enemies, this many slots further down.
inline constexpr int kBossToNormalSlot = kFirstBossSlot - kFirstNormalSlot;

inline constexpr int kPromotionStage = 35;
inline constexpr int kMaxPromotionLabs = 5;
// So many medals add the attack once more.
inline constexpr float kMedalsPerBonus = 10;
