// The bytes of the progress file and of its cloud copy.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "data/GameData.h"
#include "engine/Bytes.h"
#include "framework/Types.h"

inline constexpr int kSaveSize = 1613;
inline constexpr int kSaveVersion = 0;

using SaveImage = std::array<std::uint8_t, kSaveSize>;

// Everything that survives a restart. Rows that the game does not use are stored too.
struct Progress {
    struct Skill {
        int level = 0;
        SkillState state = SkillStateReady;
        std::int64_t cooldownTick = 0;
    };
    struct Slot {
        bool kept = false;
        int tankRow = 0;
        int level = 0;
    };
    struct Achievement {
        int level = 0;
        int progress = 0;
        int reported = 0;
    };

    int version = kSaveVersion;
    // The moment of the save that wrote the file, in two halves: its stamps are read against it. A file of an
    // older game holds zeros here.
    int saveMomentLow = 0;
    int saveMomentHigh = 0;
    OptionData options;
    GameData game;
    std::array<int, kHqCapacity> hqLevels{};
    std::array<Skill, kSkillCapacity> skills;
    std::array<Slot, kSlotCapacity> slots;
    std::array<bool, kTankCapacity> collected{};
    std::array<int, kLabCapacity> labLevels{};
    std::array<Achievement, kAchieveKindCapacity> achievements;
    std::array<int, kShopCapacity> owned{};
    std::array<bool, kFlagBlockSize> flags{};
};

// The format: every field after the header, in file order. A bool takes one byte and anything else four; a
// moment of the clock keeps only its low 32 bits, and comes back as just those (see TakeImage).
void ForEachField(auto& progress, auto field) {
    const auto fields = [&](auto&... values) { (field(values), ...); };
    auto& options = progress.options;
    auto& game = progress.game;

    fields(progress.version);
    fields(options.musicOff, options.effectsOff, options.pushOff, options.optionReserved1,
           options.optionReserved2);
    fields(game.tutorialDone, game.medals, game.gems, game.researchPoints, game.promotions, game.bestStage);
    fields(game.rewardTaken, game.videoCooldown, game.crossFireOn, game.hqAutoOn, game.pushTimersSet);
    fields(game.chapter, game.stage, game.fieldRow, game.wave);
    fields(game.enemySlot, game.lastNormalSlot, game.lastBossSlot, game.bossState);
    fields(game.rewardDay, game.upgradeMode, game.goldMantissa, game.goldPower);
    fields(game.crossFireRow, game.hqAutoRow, game.supplyBoxCount);
    fields(game.lastEnemyTick, game.rewardTick, game.videoTick, game.crossFireTick, game.hqAutoTick);
    fields(game.reservedFlag1, game.reservedFlag2, game.reservedFlag3);
    fields(progress.saveMomentLow, progress.saveMomentHigh, game.reservedInt3, game.reservedInt4);
    for (auto& level : progress.hqLevels) {
        fields(level);
    }
    for (auto& skill : progress.skills) {
        fields(skill.level, skill.state, skill.cooldownTick);
    }
    for (auto& slot : progress.slots) {
        fields(slot.kept, slot.tankRow, slot.level);
    }
    for (auto& collected : progress.collected) {
        fields(collected);
    }
    for (auto& level : progress.labLevels) {
        fields(level);
    }
    for (auto& kind : progress.achievements) {
        fields(kind.level, kind.progress, kind.reported);
    }
    for (auto& owned : progress.owned) {
        fields(owned);
    }
    for (auto& flag : progress.flags) {
        fields(flag);
    }
}

SaveImage EncodeProgress(const Progress& progress);

// Nothing when the image is short, of another version, or holds a value that the game could not play on.
// `tankCount` is the number of rows in the tank table.
std::optional<Progress> DecodeProgress(engine::ByteView image, int tankCount);

// The moments of the clock that a save keeps: after its start, and far enough from the end of its range that
// a stamp can be read against one without overflowing.
inline constexpr std::int64_t kEarliestMoment = 1;
inline constexpr std::int64_t kLatestMoment = std::numeric_limits<std::int64_t>::max() / 2 - 1;

// The moment of the save that wrote the file; 0 for a file of an older game, or one that makes no sense.
std::int64_t SaveMoment(const Progress& progress);
void SetSaveMoment(Progress& progress, std::int64_t moment);

// Gold is stored to six digits at most, rounded down.
void StoreGold(GameData& game, double gold);
double StoredGold(const GameData& game);
