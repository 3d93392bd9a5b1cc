/*
 * Moves a game through hits, stages and chapters and checks which enemy, battlefield or book page
 * comes out. The tests set the state in data directly, call one rule and read the result from the
 * same object. Where a rule depends on the tables, SetTable comes first and Restart after it, so
 * that the new rows are read. Draws are fixed by RigRoll, which takes the total that the rule must
 * roll over and the number it gets, so a wrong sum of weights shows as well as a wrong choice.
 */
#include "data/Fixture.h"

namespace {

using Stages = DataTest;

TEST_F(Stages, AnEnemyDiesOnce) {
    data.curHP = 3;
    // Neither hit kills, so both run: -1 must not heal, and 1 takes the 3 down to 2.
    EXPECT_FALSE(data.Damage(-1) || data.Damage(1));
    EXPECT_EQ(data.curHP, 2);
    EXPECT_TRUE(data.Damage(5));
    EXPECT_EQ(data.curHP, 0);
    // A hit on a dead enemy reports no second kill, so nothing is rewarded twice.
    EXPECT_FALSE(data.Damage(5));
}

TEST_F(Stages, EveryTenthStageBeginsAChapterOnAnotherGroundAndTheEndingKeepsTheLast) {
    const GameData& game = data.gameData;
    // The loop goes one step past the last stage. At 1301 a new chapter is still reported, but
    // field, chapter and enemy HP stay those of stage 1300.
    for (int stage = 2; stage <= 1301; ++stage) {
        const int field = game.fieldRow;
        const bool newChapter = data.nextStage();
        ASSERT_EQ(newChapter, stage % 10 == 1);
        const bool newField = newChapter && stage <= 1300;
        // In these tables the grounds repeat every seven rows, so two fields differ in ground when
        // their remainders differ.
        ASSERT_TRUE(newField ? game.fieldRow % 7 != field % 7 : game.fieldRow == field) << stage;
        const int played = std::min(stage, 1300);
        // The twenty chapters repeat: stage 201 gives 200 / 10 % 20 = 0 again.
        ASSERT_EQ(game.chapter, (played - 1) / 10 % 20);
        ASSERT_EQ(data.enemyHP, 100 * played);
    }
    EXPECT_EQ(data.promotionMedals, 39);
    data.returnLastStage();
    EXPECT_EQ(game.stage, 1300);
}

TEST_F(Stages, ANewChapterLooksOnlyAtTheFirstSixteenBattlefields) {
    // Grass up to row 14, sand in row 15 and snow beyond: from grass the one way is row 15.
    std::string rows;
    for (int row = 0; row < 20; ++row) {
        const GroundType ground = row < 15 ? GroundGrass1 : row == 15 ? GroundSand : GroundSnow;
        rows += Row("fieldType", UserData::getGroundKey(ground), "bgm", "tune");
    }
    SetTable("battlefield", rows);
    Restart();
    // Rows 16 to 19 would also count as another ground, so over these repeats a search that went
    // past row 15 could land there and fail.
    for (int chapter = 0; chapter < 10; ++chapter) {
        data.gameData.stage = 10;
        data.gameData.fieldRow = 0;
        EXPECT_TRUE(data.nextStage());
        EXPECT_EQ(data.gameData.fieldRow, 15);
    }
}

TEST_F(Stages, AChaptersEnemiesAreTheIdsOfItsHundredWithBothEnds) {
    SetTable("enemy", Row("index", 20100, "gen", 1, "sfx_burst", "small") +
                          Row("index", 20101, "gen", 1, "sfx_burst", "small") +
                          Row("index", 20189, "gen", 1, "sfx_burst", "small") +
                          Row("index", 20190, "gen", 1, "sfx_burst", "small") +
                          Row("index", 20200, "gen", 1, "sfx_burst", "small"));
    Restart();
    const auto slot = [&](int index) {
        return std::pair(data.enemyData[index].kind, data.enemyData[index].row);
    };
    // Chapter 0 takes the ids from 20100 to 20200. Of these 20101 is the special enemy in slot 0,
    // 20190 the boss in slot 5, and the others fill the normal slots from 1 on in row order.
    data.SetChapterEnemyData();
    EXPECT_EQ(std::tuple(slot(0), slot(1), slot(2), slot(3), slot(5)),
              std::tuple(std::pair(EnemyKindSpecial, 1), std::pair(EnemyKindNormal, 0),
                         std::pair(EnemyKindNormal, 2), std::pair(EnemyKindNormal, 4),
                         std::pair(EnemyKindBoss, 3)));
    data.gameData.chapter = 1;
    data.SetChapterEnemyData();
    // The shared id 20200 now opens chapter 1 as its first normal enemy. The slots that find
    // nothing are emptied, not left with chapter 0's enemies.
    EXPECT_EQ(std::tuple(slot(1), data.enemyData[0].gen, data.enemyData[2].gen),
              std::tuple(std::pair(EnemyKindNormal, 4), 0, 0));
}

TEST_F(Stages, EnemiesAreDrawnByWeightButNeverTwiceRunning) {
    data.gameData.chapter = 1;
    data.SetChapterEnemyData();
    for (int slot = 0; slot < 9; ++slot)
        EXPECT_EQ(data.enemyData[slot].row, 9 + slot);

    // With slot 2 left out, the weights add up to 75: rolls 0 to 4 fall on slot 0, 5 to 14 on slot
    // 1 and 15 to 74 on slot 4. Each range is tried at its edges, and the last slot is set back
    // each time.
    for (const auto& [roll, slot] : {std::pair(0, 0), {4, 0}, {5, 1}, {14, 1}, {15, 4}, {74, 4}}) {
        data.gameData.lastNormalSlot = 2;
        RigRoll(75, roll);
        data.SetNextEnemy(9, false);
        EXPECT_EQ(std::tuple(data.gameData.enemySlot, data.gameData.lastNormalSlot, data.curHP),
                  std::tuple(slot, slot, 100));
    }

    // The truck lab's weight is the one drawn: ten times 5 of 90 puts 20 on the truck, not on slot 2.
    Research(LabTruckChance, 10);
    data.gameData.lastNormalSlot = 4;
    RigRoll(90, 20);
    data.SetNextEnemy(9, false);
    EXPECT_EQ(data.gameData.enemySlot, 0);

    data.gameData.lastBossSlot = 5;
    RigRoll(3, 0);
    data.SetNextEnemy(10, false);
    data.SetNextEnemy(1, false);
    // With true the boss already drawn comes back without a roll, even after a normal wave in
    // between. Slot 5 was the last boss, so roll 0 had given slot 6.
    EXPECT_EQ(CountRolls([&] { data.SetNextEnemy(10, true); }), 0);
    EXPECT_EQ(std::pair(data.gameData.enemySlot, data.curHP), std::pair(6, 1000.0));
}

TEST_F(Stages, TheTankBookListsNationByNation) {
    const std::array nations = {NationGermany, NationUssr, NationGermany, NationUsa};
    data.heroCount = 4;
    for (int row = 0; row < 4; ++row)
        data.heroReadData[row].nation = nations[row];
    data.InitTankBook();
    const auto& book = data.tankBook;
    // Tanks of one nation keep their row order, so the two German rows stay 0 and 2. A group's
    // start is the number of tanks listed before it: one for group 6.
    EXPECT_EQ(std::tuple(book[0].tankRow, book[1].tankRow, book[2].tankRow, book[3].tankRow),
              std::tuple(1, 0, 2, 3));
    const auto& groups = data.tankBookGroup;
    EXPECT_EQ(std::tuple(groups[6].count, groups[6].start, groups[13].start, groups[11].count),
              std::tuple(2, 1, 3, 0));
}

}  // namespace
