/*
 * Feeds the table readers odd, broken, overlong and absent tables and checks what reaches the
 * game's rows. Most tests write a table with SetTable, call Restart to have it read, and compare
 * the fields of data. Row joins names and values into one entry in the order given, and that order
 * matters, since some readers close an entry at a certain attribute. The text indexes and the
 * growth parser need no game, so their tests call them directly.
 */
#include "data/Fixture.h"

namespace {

using Tables = DataTest;

TEST_F(Tables, KeysAreFoundInsideNamesAndValues) {
    // The key index is found inside myindex, and 11010x is read up to its first letter. A number
    // may carry a sign and an exponent, so +1.5e1 is 15, while words such as soon and inf give 0.
    SetTable("tank", Row("myindex", "11010x", "atktype", "unlock", "unlock", "soon", "nation", "usa_or_gb",
                         "icon", "an_icon_tankskill_goldup", "effectnum1", "+1.5e1", "effectnum2", "inf"));
    // The word bgm stands first as a value, yet the field must end with the tune of the attribute
    // bgm.
    SetTable("battlefield",
             Row("index", "bgm", "nation", "lybia", "fieldType", "my_ground_snow01_b", "bgm", "tune"));
    // The line break before the 7 is skipped. Index 31040 fills row 3, and the odd index 5 ends in
    // row 0.
    SetTable("hq", Row("index", 31040, "atktapmax", "\n 7", "atktapmin", 3, "mininterval", 750) +
                       Row("index", 5, "unlock", 9));
    SetTable("enemy",
             Row("index", 1, "sfx_burst", "my_sfx_enemy_burst_large") + Row("index", 2, "sfx_burst", "boom"));
    // Drops the saved progress, so that Restart begins a new game on these tables.
    files.written.clear();
    Restart();

    // The gold icon is at position 23 among the attribute icons.
    const HeroReadData& tank = data.heroReadData[0];
    EXPECT_EQ(std::tuple(data.heroCount, tank.id, tank.unlock, tank.nation, tank.passiveIcon, tank.effectnum1,
                         tank.effectnum2),
              std::tuple(1, 11010, 0, NationUsa, PassiveIconKind{23}, 15, 0));
    const FieldReadData& field = data.fieldReadData[0];
    EXPECT_EQ(std::tuple(field.nation, field.ground, field.fieldType, field.bgm),
              std::tuple(NationLibya, GroundSnow, "my_ground_snow01_b", "tune"));
    // 750 ms make 3.75 taps of the HQ-auto item, cut to 3.
    EXPECT_EQ(std::tuple(data.hqReadData[3].atktapmax, data.hqReadData[3].atktapmin, data.getHqNeedAutoTab(3),
                         data.hqReadData[0].unlock),
              std::tuple(7, 3, 3, 9));
    // The size is found inside a longer name, and boom, which names no size, gets sound 10.
    EXPECT_EQ(std::pair(data.enemyReadData[0].burstSound, data.enemyReadData[1].burstSound),
              std::pair(SoundEffectId{8}, SoundEffectId{10}));
}

TEST_F(Tables, EachPassiveIconNameGivesItsOwnPicture) {
    // The attribute icons hold the five pictures of the passives from 21 on, in this order.
    const std::array names = {"atkup", "crtup", "goldup", "intvalup", "splyup"};
    std::string rows;
    // The five rows share one index and still stay five tanks: rows are kept by position, not
    // merged by id.
    for (const char* name : names)
        rows += Row("index", 11010, "icon", std::string("icon_tankskill_") + name, "effectnum2", 1);
    SetTable("tank", rows);
    Restart();
    for (int row = 0; row < std::ssize(names); ++row)
        EXPECT_EQ(data.heroReadData[row].passiveIcon, PassiveIconKind{21 + row}) << names[row];
}

TEST_F(Tables, ARowWithoutItsClosingAttributeRunsIntoTheNext) {
    // An enemy ends at its sfx_burst, which the first row lacks. The second row's index therefore
    // replaces 1 with 2, the gen of 9 stays, and one enemy comes out of two rows.
    SetTable("enemy", Row("index", 1, "gen", 9) + Row("index", 2, "sfx_burst", "sfx_enemy_burst_medium"));
    // A stage ends at its bossGold. Stage 1 has none, so reading goes on into stage 2: enemyHP 5
    // becomes 6, crtRes 3 and rewardGold 4 stay, and truckGold 8 and bossGold 7 are added. The
    // later row for stage 1 is not reached.
    SetTable("stage", Row("stage", 1, "enemyHP", 5, "crtRes", 3, "rewardGold", 4) +
                          Row("stage", 2, "enemyHP", 6, "truckGold", 8, "bossGold", 7) +
                          Row("stage", 1, "enemyHP", 9));
    Restart();

    const EnemyReadData& enemy = data.enemyReadData[0];
    EXPECT_EQ(std::tuple(data.enemyCount, enemy.id, enemy.gen, enemy.burstSound),
              std::tuple(1, 2, 9, SoundEffectId{9}));
    const auto stageRow = [&] {
        return std::tuple(data.enemyHP, data.crtRes, data.rewardGold, data.truckGold, data.bossGold);
    };
    EXPECT_EQ(stageRow(), std::tuple(6, 3, 4, 8, 7));
    // A stage that the table lacks gives zeros, not what the last read left behind.
    data.ReadStageXmlData(3);
    EXPECT_EQ(stageRow(), std::tuple(0, 0, 0, 0, 0));
}

TEST_F(Tables, AResearchEntryBelongsToTheGroupOfItsThousands) {
    // Each thousand begins at its own lab: 51009 counts for lab 0, 52000 and 52009 both for lab
    // 20, and 53000 for lab 40. The levels of a lab are the number of its entries.
    SetTable("research", Row("index", 51009, "effectnum", 1) + Row("index", 52000, "effectnum", 1) +
                             Row("index", 52009, "effectnum", 1) + Row("index", 53000, "effectnum", 1));
    Restart();
    EXPECT_EQ(std::tuple(data.labData[0].levels, data.labData[20].levels, data.labData[40].levels),
              std::tuple(1, 2, 1));
}

TEST_F(Tables, ReadingStopsAtATablesCapacity) {
    std::string rows;
    for (int i = 0; i < 250; ++i)
        rows += Row("index", 20102, "gen", 1, "sfx_burst", "small");
    SetTable("enemy", rows);
    Restart();
    // The last 50 of the 250 rows are dropped, and the gems of another table keep their values.
    EXPECT_EQ(data.enemyCount, 200);
    EXPECT_THAT(data.dailyRewardGems, testing::ElementsAre(10, 20, 30, 40, 50, 60, 70));

    // The id is that of a normal enemy, and normal enemies have slots 1 to 4. Row 3 takes the last
    // of them, and the other 196 must not spill into slot 5, the first for a boss.
    data.SetChapterEnemyData();
    EXPECT_EQ(data.enemyData[4].row, 3);
    EXPECT_EQ(data.enemyData[5].gen, 0);
}

TEST_F(Tables, WithoutAnyTablesTheRulesStillAnswer) {
    files.packaged.clear();
    files.written.clear();
    Restart();
    EXPECT_EQ(data.heroCount + data.skillCount + data.enemyCount + data.achieveCount, 0);
    EXPECT_EQ(data.getHqCrt(0), 1);
    data.SetChapterEnemyData();
    data.SetNextEnemy(kBossWave, true);
    // With nothing to draw from, even a boss wave gives no slot instead of an index into empty
    // rows.
    EXPECT_EQ(data.gameData.enemySlot, kNoSlot);
    data.gameData.stage = 10;
    EXPECT_TRUE(data.nextStage());
    EXPECT_EQ(data.gameData.fieldRow, 7);
    // Nothing is compared here: the call only has to return when there is no research to give.
    data.RewardLab(5);
    EXPECT_FALSE(data.ChkPromotionReward(2));
}

TEST(TextIndexes, FollowTheStringTable) {
    // The last id, -1, belongs to no enemy and still gets a text, the same 350 as 20101.
    const std::vector<std::pair<int, int>> enemies = {
        {20101, 350}, {20102, 426}, {20105, 423}, {20106, 350}, {20191, 422}, {21905, 351}, {21894, 351},
        {21991, 349}, {22002, 349}, {22091, 345}, {22094, 342}, {22102, 350}, {-1, 350}};
    for (const auto& [id, index] : enemies)
        EXPECT_EQ(UserData::getTextIndexMonster(id), StringId(index)) << id;

    const std::array nations = {147, 152, 149, 155, 154, 148, 144, 151, 157, 145, 156, 153, 143, 146, 147};
    for (int nation = 0; nation < std::ssize(nations); ++nation)
        EXPECT_EQ(UserData::getTextIndexNation(nation), StringId(nations[nation]));
    // The names of the fields follow each other, so row 15 lies fifteen after row 0.
    EXPECT_EQ(std::pair(UserData::getTextIndexField(0), UserData::getTextIndexField(15)),
              std::pair(StringId(158), StringId(173)));
}

TEST(GrowthFile, AValueCountsAfterTheFirstAttributeAndUpToThePrice) {
    // Levels count the rows in order and ignore Lv. In the first row atk is the first attribute
    // and is skipped, crt 2.9 is cut to 2 and price 3 counts. In the second only price 4 counts,
    // since atk comes after it. The third has no price, so its atk 6 counts.
    const GrowthTable table = ParseGrowthFile(
        R"(<?xml?> <root> <r atk="1" crt="2.9" price="3"/> <r Lv="9" price="4" atk="5"/> <r Lv="3" atk="6"/> </root>)",
        {"atk", "crt", "price"}, kMaxUnitLevel);
    ASSERT_EQ(TopLevel(table), 3);
    const GrowthRow two = SumLevels(table, 1, 2);
    EXPECT_EQ(std::tuple(two.hasValue, two.crit, two.price), std::tuple(false, 2, 7));
    EXPECT_EQ(SumLevels(table, 1, 3).value, 6);
}

}  // namespace
