/*
 * Maps numbers from the game data to keys of the data tables and to entries of the string table.
 * The arrays are indexed by enum values, so a new value needs its row at the matching position. A
 * number outside an array gets a default instead of a read beyond its end: na for an attribute,
 * the NationUssr row for a nation, the town for a ground.
 */
#include "data/UserData.h"

namespace {

constexpr std::string_view kNoKey = "na";

// By XmlKey.
constexpr std::array<std::string_view, XmlKeyExponent + 1> kXmlKeys = {
    "index",       "file",       "atktype", "atktapmax",  "atktapmin", "unlock",    "Lv",
    "maxinterval", "minnterval", kNoKey,    "gen",        "nation",    "fieldType", "stage",
    "enemyHP",     "bossHP",     "crtRes",  "rewardGold", "E+"};

struct Nation {
    std::string_view key;
    StringId name;
};

constexpr std::array<Nation, kNationCount> kNations = {{
    {"cccp", StringId::NationSovietUnion},
    {"china", StringId::NationChina},
    {"egypt", StringId::NationEgypt},
    {"finland", StringId::NationFinland},
    {"france", StringId::NationFrance},
    {"gb", StringId::NationBritain},
    {"germany", StringId::NationGermany},
    {"japan", StringId::NationJapan},
    {"korea", StringId::NationKorea},
    {"lybia", StringId::NationLibya},
    {"philippines", StringId::NationPhilippines},
    {"poland", StringId::NationPoland},
    {"tpe", StringId::NationTaipei},
    {"usa", StringId::NationUsa},
}};

constexpr std::array<std::string_view, kGroundCount> kGroundKeys = {
    "ground_grass01", "ground_grass02", "ground_sand01", "ground_snow01",
    "ground_soil01",  "ground_soil02",  "ground_town01"};

constexpr int kNamesPerChapter = 4;
constexpr int kFirstNormalNumber = 2;
constexpr int kFirstBossNumber = 91;

// Only the index is checked; the fallback must itself be a valid row.
template <typename Row, std::size_t Size>
const Row& RowOr(const std::array<Row, Size>& table, int index, int fallback) {
    return table[index >= 0 && index < std::ssize(table) ? index : fallback];
}

// The names run downward through the string table, and step over that of the gold truck.
StringId EnemyName(int chapter, int position) {
    // Chapter 2, position 3 lies 4 x 2 + 3 = 11 entries below EnemyName0.
    const StringId name = StringId::EnemyName0 - (kNamesPerChapter * chapter + position);
    // A name that lands on the gold truck's entry or below it moves one further down, so no enemy
    // shares that entry.
    return name > StringId::GoldTruckName ? name : name - 1;
}

}  // namespace

std::string_view UserData::getXMLKey(int type) {
    return type >= 0 && type < std::ssize(kXmlKeys) ? kXmlKeys[type] : kNoKey;
}

std::string_view UserData::getNationKey(int nation) {
    return RowOr(kNations, nation, NationUssr).key;
}

std::string_view UserData::getGroundKey(int ground) {
    return RowOr(kGroundKeys, ground, GroundTown);
}

StringId UserData::getTextIndexNation(int nation) {
    return RowOr(kNations, nation, NationUssr).name;
}

StringId UserData::getTextIndexField(int row) {
    return StringId::BattlefieldName0 + row;
}

StringId UserData::getTextIndexMonster(int id) {
    if (id < kFirstEnemyId || id >= kFirstEnemyId + kChapterCount * kEnemyIdsPerChapter) {
        return StringId::GoldTruckName;
    }
    // Id 20393 gives chapter 2 and boss 93 - 91 = 2, named as chapter 3, position 2. Ordinary
    // enemy 20404 has the same name, as bosses return in the next chapter. The remainders work
    // because kFirstEnemyId is a multiple of 100.
    const int chapter = (id - kFirstEnemyId) / kEnemyIdsPerChapter;
    const int normal = id % kEnemyIdsPerChapter - kFirstNormalNumber;
    const int boss = id % kEnemyIdsPerChapter - kFirstBossNumber;
    if (normal >= 0 && normal < kNamesPerChapter) return EnemyName(chapter, normal);
    if (boss >= 0 && boss < kNamesPerChapter) return EnemyName(chapter + 1, boss);
    return StringId::GoldTruckName;
}
