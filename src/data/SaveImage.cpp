/*
 * Turns a Progress into the fixed-size byte image and back. Both directions walk ForEachField, so
 * the order of that walk is the format, and a field added there is written and read alike.
 * Decoding is all or nothing: the fields are read first, then the version and the ranges are
 * checked, and one bad value refuses the whole image. The functions at the end split the moment of
 * the save and the gold into pairs of ints and join them again.
 */
#include "data/SaveImage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "framework/FileSystem.h"

namespace {

constexpr int kGoldMantissaLimit = 1'000'000;
constexpr double kGoldBase = 1000;
// 308 / 3 = 102, and 1000 to that power is 1e306. The limit alone does not keep gold finite: at
// power 102 a mantissa of 179 still fits a double and 180 does not, so IsPlayableEconomy tests the
// product too.
constexpr int kMaxGoldPower = std::numeric_limits<double>::max_exponent10 / 3;

bool IsWithin(int value, int low, int high) {
    return value >= low && value <= high;
}

bool AreCounts(auto... values) {
    return ((values >= 0) && ...);
}

bool IsPlayableBattle(const GameData& game) {
    constexpr int kLastSlot = kEnemySlotCount - 1;
    // A lost boss is called again from its slot, and only the boss wave fills that slot.
    const bool needsBossSlot = game.bossState == BossStateFailed;
    return IsWithin(game.stage, 1, kEndingStage) && IsWithin(game.chapter, 0, kChapterCount - 1) &&
           IsWithin(game.wave, 1, kBossWave) && IsWithin(game.bossState, BossStateWaves, BossStateFailed) &&
           IsWithin(game.enemySlot, kNoSlot, kLastSlot) &&
           IsWithin(game.lastNormalSlot, kNoSlot - kBossToNormalSlot, kLastSlot) &&
           IsWithin(game.lastBossSlot, needsBossSlot ? kFirstBossSlot : kNoSlot, kLastSlot);
}

bool IsPlayableEconomy(const GameData& game) {
    // The order matters: goldPower is bounded before StoredGold runs, or a file with a huge power
    // would keep its loop going for up to two billion rounds.
    return AreCounts(game.medals, game.gems, game.researchPoints, game.promotions, game.bestStage,
                     game.supplyBoxCount) &&
           IsWithin(game.rewardDay, 0, kRewardDays) && IsWithin(game.crossFireRow, 0, kShopRowCount - 1) &&
           IsWithin(game.hqAutoRow, 0, kShopRowCount - 1) &&
           IsWithin(game.goldMantissa, 0, kGoldMantissaLimit - 1) &&
           IsWithin(game.goldPower, 0, kMaxGoldPower) && std::isfinite(StoredGold(game));
}

bool IsPlayable(const Progress& progress, int tankCount) {
    const auto isCount = [](int value) { return value >= 0; };
    const auto isLevel = [](int level) { return IsWithin(level, 0, kMaxUnitLevel); };
    const auto isSkill = [](const Progress::Skill& skill) {
        return IsWithin(skill.level, 0, kMaxSkillLevel) &&
               IsWithin(skill.state, SkillStateReady, SkillStateCooling);
    };
    const auto isSlot = [&](const Progress::Slot& slot) {
        return isLevel(slot.level) && IsWithin(slot.tankRow, 0, std::max(tankCount - 1, 0));
    };
    const auto isAchievement = [](const Progress::Achievement& kind) {
        return AreCounts(kind.level, kind.progress, kind.reported);
    };
    using std::ranges::all_of;
    return IsPlayableBattle(progress.game) && IsPlayableEconomy(progress.game) &&
           all_of(progress.hqLevels, isLevel) && all_of(progress.skills, isSkill) &&
           all_of(progress.slots, isSlot) && all_of(progress.labLevels, isCount) &&
           all_of(progress.achievements, isAchievement) && all_of(progress.owned, isCount);
}

}  // namespace

SaveImage EncodeProgress(const Progress& progress) {
    SaveImage image{};
    FileSystem::SetHeader(image);
    int position = FileSystem::kHeaderSize;
    ForEachField(progress, [&]<typename Field>(const Field& value) {
        if constexpr (std::is_same_v<Field, bool>) {
            FileSystem::SetBool(value, image, position);
        } else {
            // Enums become their number, and a 64-bit stamp loses its high half: 0x1'0000'0005 is
            // stored as 5.
            FileSystem::SetInt(static_cast<std::int32_t>(value), image, position);
        }
    });
    return image;
}

std::optional<Progress> DecodeProgress(engine::ByteView image, int tankCount) {
    if (std::ssize(image) < kSaveSize) return std::nullopt;

    Progress progress;
    int position = FileSystem::kHeaderSize;
    ForEachField(progress, [&]<typename Field>(Field& value) {
        if constexpr (std::is_same_v<Field, bool>) {
            value = FileSystem::GetBool(image, position);
        } else if constexpr (std::is_same_v<Field, std::int64_t>) {
            // Going through the unsigned type keeps the sign bit from spreading: four bytes of FF
            // come back as 4294967295, not as -1.
            value = static_cast<std::uint32_t>(FileSystem::GetInt(image, position));
        } else {
            value = static_cast<Field>(FileSystem::GetInt(image, position));
        }
    });
    if (progress.version != kSaveVersion || !IsPlayable(progress, tankCount)) return std::nullopt;
    return progress;
}

// The moment is stored as two ints, the low half first.
constexpr int kHalfBits = 32;

std::int64_t SaveMoment(const Progress& progress) {
    // The low half must be added as unsigned, because it is stored in a signed int. High 1 and low
    // -1 give 4294967296 + 4294967295 = 8589934591, which SetSaveMoment splits into the same pair.
    const std::int64_t moment = std::int64_t{progress.saveMomentHigh} * (std::int64_t{1} << kHalfBits) +
                                static_cast<std::uint32_t>(progress.saveMomentLow);
    // A machine without a clock battery may well save in January 1970, and its moments are as real as any.
    return moment >= kEarliestMoment && moment <= kLatestMoment ? moment : 0;
}

void SetSaveMoment(Progress& progress, std::int64_t moment) {
    progress.saveMomentLow = static_cast<std::int32_t>(moment);
    progress.saveMomentHigh = static_cast<std::int32_t>(moment >> kHalfBits);
}

void StoreGold(GameData& game, double gold) {
    // The comparison is false for NaN as well, which thus becomes 0. Infinity is cut to the
    // largest double, since dividing it would never bring it below the limit and the loop would
    // not end.
    gold = gold > 0 ? std::min(gold, std::numeric_limits<double>::max()) : 0;
    game.goldPower = 0;
    // 12'345'678 is divided once to 12'345.678, so it is kept as mantissa 12'345 with power 1 and
    // comes back as 12'345'000.
    for (; gold >= kGoldMantissaLimit; gold /= kGoldBase) {
        ++game.goldPower;
    }
    game.goldMantissa = static_cast<int>(gold);
}

double StoredGold(const GameData& game) {
    double gold = game.goldMantissa;
    for (int power = 0; power < game.goldPower; ++power) {
        gold *= kGoldBase;
    }
    return gold;
}
