// The bytes of the progress file and of its cloud copy.
#pragma once

#include <array>
#include <cstdint>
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
        std::uint32_t cooldownTick = 0;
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

SaveImage EncodeProgress(const Progress& progress);

// Nothing when the image is short, of another version, or holds a value that the game could not play on.
// `tankCount` is the number of rows in the tank table.
std::optional<Progress> DecodeProgress(engine::ByteView image, int tankCount);

// Gold is stored to six digits at most, rounded down.
void StoreGold(GameData& game, double gold);
double StoredGold(const GameData& game);
