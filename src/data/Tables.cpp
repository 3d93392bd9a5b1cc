/*
 * Reads the data files into the tables of UserData. A QuoteScanner steps through the text, and
 * each reader offers it keys paired with actions; the type of the target field picks the Read
 * overload that converts the value. Rows are closed by a particular attribute and not by a tag, so
 * the order of attributes in the files matters. ReadStageXmlData opens no file: it copies one row
 * of what ReadStageTable has gathered. ReadLabXmlData depends on the current lab levels, so it has
 * to run again when a level changes.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "data/QuoteScanner.h"
#include "data/UserData.h"
#include "framework/FileSystem.h"

namespace {

constexpr int kFirstTankLabId = 52000;
constexpr int kFirstGeneralLabId = 53000;

constexpr std::array<std::pair<std::string_view, PassiveIconKind>, 5> kPassiveIcons = {{
    {"icon_tankskill_atkup", PassiveIconAtkUp},
    {"icon_tankskill_crtup", PassiveIconCrtUp},
    {"icon_tankskill_goldup", PassiveIconGoldUp},
    {"icon_tankskill_intvalup", PassiveIconIntvalUp},
    {"icon_tankskill_splyup", PassiveIconSplyUp},
}};

std::string_view Key(XmlKey key) {
    return UserData::getXMLKey(key);
}

// The last of a numbered series of keys that occurs in the value, if any does.
template <typename Enum>
void ReadLastKey(std::string_view value, int count, std::string_view (*keyOf)(int), Enum& field) {
    // The search goes on after a match: when keys 0 and 2 both occur, the field ends as 2. When
    // none occurs, it keeps the value it had. The enum must be numbered in the order of the keys.
    for (int i = 0; i < count; ++i) {
        if (Contains(value, keyOf(i))) field = static_cast<Enum>(i);
    }
}

// How a value becomes a field, by the field's type.
void Read(std::string_view value, int& field) {
    field = ToInt(value);
}

void Read(std::string_view value, float& field) {
    field = ToFloat(value);
}

void Read(std::string_view value, double& field) {
    field = ToDouble(value);
}

void Read(std::string_view value, std::string& field) {
    // This copies the characters, as the field outlives the file text that the view points into.
    field = value;
}

void Read(std::string_view value, NationId& field) {
    ReadLastKey(value, kNationCount, UserData::getNationKey, field);
}

void Read(std::string_view value, PassiveIconKind& field) {
    const auto icon =
        std::ranges::find_if(kPassiveIcons, [&](auto& row) { return Contains(value, row.first); });
    // An unknown icon leaves the field as it was.
    if (icon != kPassiveIcons.end()) field = icon->second;
}

void Read(std::string_view value, AchieveReward& field) {
    // Rewards, lab effects and burst sounds always set their field: a text without a known word
    // gets the last choice, here AchieveRewardOther.
    field = Contains(value, "gem") ? AchieveRewardGem : AchieveRewardOther;
}

void Read(std::string_view value, LabEffectType& field) {
    field = Contains(value, "minus")      ? LabEffectMinus
            : Contains(value, "multiple") ? LabEffectMultiple
                                          : LabEffectPlain;
}

void Read(std::string_view value, SoundEffectId& field) {
    field = Contains(value, "sfx_enemy_burst_large")    ? SoundEffectId::EnemyBurstLarge
            : Contains(value, "sfx_enemy_burst_medium") ? SoundEffectId::EnemyBurstMedium
                                                        : SoundEffectId::EnemyBurstSmall;
}

template <typename Field>
auto Into(std::string_view key, Field& field) {
    // The action holds a reference to the field, so it must be used while that row is still the
    // current one. The Read overloads have to stand above this template, because for a type such
    // as int or float only those declared before it are found.
    return On{key, [&field](std::string_view value) { Read(value, field); }};
}

auto Skip(std::string_view key) {
    return On{key, kSkipValue};
}

// Fills a table in file order, as far as it has room. `scanRow` examines one piece of text for one row, and
// says whether that was the attribute that closes the row.
template <typename Table>
int ReadRows(std::string_view path, Table& table, auto scanRow) {
    const std::string text = FileSystem::LoadFile(path);
    QuoteScanner scanner(text);
    int count = 0;
    // Room is tested first, so a full table ends the loop before table[count] could reach past its
    // end. The count grows only at the closing attribute: a row that lacks it is not counted, and
    // the next row is written over it.
    while (count < std::ssize(table) && scanner.Next()) {
        if (scanRow(scanner, table[count])) ++count;
    }
    return count;
}

// The id's thousands give the group of a research entry, and its tens the lab within the group.
bool IsEntryOf(int id, int lab) {
    // Lab kLabsPerGroup + 1 owns id 52013: the id lies in group 1, and 52013 % 1000 / 10 is 1. The
    // group is compared as well, because tens of kLabsPerGroup or more would otherwise count for a
    // lab of the next group.
    const int group = id < kFirstTankLabId ? 0 : id < kFirstGeneralLabId ? 1 : 2;
    return group == lab / kLabsPerGroup && group * kLabsPerGroup + id % 1000 / 10 == lab;
}

}  // namespace

void UserData::ReadHqXmlData() {
    const std::string text = FileSystem::LoadFile("Data/hq.xml");
    // Rows are placed by id and not by file order. Anything that comes before the first index
    // would land in the row of the machine guns.
    HqReadData* row = &hqReadData[HqMachineGuns];
    const On index{Key(XmlKeyIndex), [&](std::string_view value) {
                       row = &hqReadData[getIndexHq(ToInt(value))];
                       row->id = ToInt(value);
                   }};
    for (QuoteScanner scanner(text); scanner.Next();) {
        // The actions are built anew in each round, because `row` moves when an index is read.
        // Built once before the loop, they would go on filling the first row.
        scanner.Take(index, Into(Key(XmlKeyFile), row->file), Skip(Key(XmlKeyAtkType)),
                     Into(Key(XmlKeyAtkTapMax), row->atktapmax), Into(Key(XmlKeyAtkTapMin), row->atktapmin),
                     Into("mininterval", row->mininterval), Into(Key(XmlKeyUnlock), row->unlock));
    }
}

int UserData::ReadSkillXmlData() {
    return ReadRows("Data/skill.xml", skillReadData, [](QuoteScanner& scanner, SkillReadData& row) {
        // The first Take covers the attributes that leave the row open; `unlock` closes it and so
        // has to come last. The other row readers follow the same pattern, each with its own
        // closing attribute.
        if (scanner.Take(Into(Key(XmlKeyIndex), row.id), Into(Key(XmlKeyFile), row.file))) return false;
        return scanner.Take(Into(Key(XmlKeyUnlock), row.unlock));
    });
}

int UserData::ReadHeroXmlData() {
    return ReadRows("Data/tank.xml", heroReadData, [](QuoteScanner& scanner, HeroReadData& row) {
        if (scanner.Take(Into(Key(XmlKeyIndex), row.id), Into(Key(XmlKeyFile), row.file),
                         Skip(Key(XmlKeyAtkType)), Into(Key(XmlKeyMaxInterval), row.maxinterval),
                         Into(Key(XmlKeyMinInterval), row.minnterval), Into(Key(XmlKeyUnlock), row.unlock),
                         Into(Key(XmlKeyNation), row.nation), Into("icon", row.passiveIcon),
                         Into("effectnum1", row.effectnum1))) {
            return false;
        }
        return scanner.Take(Into("effectnum2", row.effectnum2));
    });
}

int UserData::ReadLabXmlData(int lab) {
    const std::string text = FileSystem::LoadFile("Data/research.xml");
    LabReadData& next = labReadData[lab];
    int entries = 0;
    bool reading = false;
    const On index{Key(XmlKeyIndex), [&](std::string_view value) {
                       const int id = ToInt(value);
                       // The entry wanted is the one whose place among this lab's entries equals
                       // the level: level 0 takes the first, level 2 the third. The count goes up
                       // only for entries of this lab, as && stops before it for others. At a
                       // level past the last entry nothing matches, and labReadData keeps what it
                       // held.
                       if (IsEntryOf(id, lab) && entries++ == labData[lab].level) {
                           next.id = id;
                           reading = true;
                       }
                   }};
    for (QuoteScanner scanner(text); scanner.Next();) {
        // The index is offered even while nothing is being read, so that the entries are counted
        // to the end of the file and the result is their full number, whatever the level.
        if (scanner.Take(index) || !reading) continue;
        if (scanner.Take(Skip(Key(XmlKeyFile)), Into("researchPoint", next.researchPoint),
                         Into("effecttype", next.effecttype))) {
            continue;
        }
        reading = !scanner.Take(Into("effectnum", next.effectnum));
    }
    return entries;
}

int UserData::ReadAchieveXmlData() {
    return ReadRows("Data/achievement.xml", achieveReadData, [](QuoteScanner& scanner, AchieveReadData& row) {
        if (scanner.Take(Into(Key(XmlKeyIndex), row.id), Skip(Key(XmlKeyFile)),
                         Into("targetnum", row.targetnum), Into("rewardtype", row.rewardKind))) {
            return false;
        }
        return scanner.Take(Into("rewardnum", row.rewardnum));
    });
}

// The shop has no table: InitShopData builds its rows. These are the ones before the gem packs.
int UserData::ReadShopXmlData() {
    return ShopRowFirstGemPack;
}

int UserData::ReadMonsterXmlData() {
    // The order of the file matters beyond this table: SetChapterEnemyData hands out its slots in
    // row order.
    return ReadRows("Data/enemy.xml", enemyReadData, [](QuoteScanner& scanner, EnemyReadData& row) {
        if (scanner.Take(Into(Key(XmlKeyIndex), row.id), Into(Key(XmlKeyFile), row.file),
                         Into(Key(XmlKeyNation), row.nation), Into(Key(XmlKeyGen), row.gen))) {
            return false;
        }
        return scanner.Take(Into("sfx_burst", row.burstSound));
    });
}

int UserData::ReadFieldXmlData() {
    return ReadRows("Data/battlefield.xml", fieldReadData, [](QuoteScanner& scanner, FieldReadData& row) {
        // One value feeds two fields, the text itself and the ground that DrawField compares. The
        // index is skipped, because a battlefield is known by its row: moving rows in the file
        // changes which one a saved fieldRow means.
        const On fieldType{Key(XmlKeyFieldType), [&](std::string_view value) {
                               row.fieldType = value;
                               ReadLastKey(value, kGroundCount, getGroundKey, row.ground);
                           }};
        if (scanner.Take(Skip(Key(XmlKeyIndex)), Into(Key(XmlKeyNation), row.nation), fieldType)) {
            return false;
        }
        return scanner.Take(Into("bgm", row.bgm));
    });
}

void UserData::ReadTodayReward() {
    // Each `rNum` is a whole row, so the rewards fill up in file order. Entries beyond the end of
    // a shorter file keep their values.
    ReadRows("Data/dailyreward.xml", dailyRewardGems,
             [](QuoteScanner& scanner, int& gems) { return scanner.Take(Into("rNum", gems)); });
}

// A stage takes every value from its first mention up to the next bossGold, also across rows.
void UserData::ReadStageTable() {
    const std::string text = FileSystem::LoadFile("Data/stage.xml");
    // The extra row lets a stage number serve as the index; row 0 stays at its defaults.
    stageRows.assign(kLastStage + 1, {});
    std::vector<bool> met(stageRows.size());
    std::vector<int> reading;

    const On stage{Key(XmlKeyStage), [&](std::string_view value) {
                       const int number = ToInt(value);
                       // The range is tested before `met` is indexed. A stage mentioned a second
                       // time is ignored, so later rows cannot reopen it.
                       if (number < 1 || number > kLastStage || met[number]) return;
                       met[number] = true;
                       reading.push_back(number);
                   }};
    const auto column = [&](std::string_view key, auto field) {
        // `field` is captured by copy because it is a parameter of `column`, gone by the time the
        // action runs; `reading` is shared by reference, so each action sees the stages open at
        // that moment.
        return On{key, [&, field](std::string_view value) {
                      // A value goes to every open stage. If the row of stage 5 has no bossGold,
                      // stage 5 stays open and takes the values of the next row too, up to its
                      // bossGold.
                      for (const int number : reading) {
                          Read(value, stageRows[number].*field);
                      }
                  }};
    };
    for (QuoteScanner scanner(text); scanner.Next();) {
        if (scanner.Take(stage, column(Key(XmlKeyEnemyHp), &StageRow::enemyHP),
                         column(Key(XmlKeyBossHp), &StageRow::bossHP),
                         column(Key(XmlKeyCrtRes), &StageRow::crtRes),
                         column(Key(XmlKeyRewardGold), &StageRow::rewardGold),
                         column("truckGold", &StageRow::truckGold))) {
            continue;
        }
        if (scanner.Take(column("bossGold", &StageRow::bossGold))) reading.clear();
    }
}

void UserData::ReadStageXmlData(int stage) {
    // A stage outside the table, or a table not read yet, gives the defaults of StageRow.
    // std::ssize is signed, so comparing it with an int stage involves no unsigned conversion.
    const StageRow row = stage >= 0 && stage < std::ssize(stageRows) ? stageRows[stage] : StageRow{};
    enemyHP = row.enemyHP;
    bossHP = row.bossHP;
    crtRes = row.crtRes;
    rewardGold = row.rewardGold;
    truckGold = row.truckGold;
    bossGold = row.bossGold;
}
