// What the game needs of its own tables, however they are tuned.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "data/UserData.h"
#include "support/FakePlatform.h"

namespace {

// The tables come from the real package directory, not from rows that a test writes, so these
// checks fail when a tuned table breaks a rule that the game relies on.
class ShippedTables : public testing::Test, public FakePlatform {
protected:
    ShippedTables() {
        // Init fills the tables from this directory, so it has to be set first.
        files.packageDir = TANK_PACKAGE_DIR;
        data.Init();
    }

    // Puts each lab at its own top level and then has the lab effects worked out again, since
    // changing a level alone does not update them.
    void ResearchEverything() {
        for (LabData& lab : data.labData)
            lab.level = lab.levels;
        data.InitLabPlayData();
    }

    UserData data;
};

// Value and price must rise strictly from row 0, the base below level 1, up to the cap. The check
// on the top level comes first and leaves the helper on failure, so the loop does not index rows
// that are missing.
void ExpectRising(const GrowthTable& table, int cap) {
    ASSERT_EQ(TopLevel(table), cap);
    for (int level = 1; level <= cap; ++level) {
        ASSERT_GT(table[level].value, table[level - 1].value) << level;
        ASSERT_GT(table[level].price, table[level - 1].price) << level;
    }
}

TEST_F(ShippedTables, EveryUnitCanBeUnlockedAndGainsFromEveryLevel) {
    ASSERT_EQ(std::pair(data.skillCount, data.heroCount), std::pair(kSkillCount, kTankCount));
    for (int unit = 0; unit < kHqCount; ++unit) {
        ExpectRising(data.growthRows[unit], kMaxUnitLevel);
        EXPECT_GT(data.hqReadData[unit].atktapmin, 0);
    }
    for (int skill = 0; skill < kSkillCount; ++skill) {
        ExpectRising(data.skillGrowthRows[skill], kMaxSkillLevel);
        EXPECT_GT(data.skillReadData[skill].unlock, 1);
    }
    for (int row = 0; row < kTankCount; ++row) {
        const HeroReadData& tank = data.heroReadData[row];
        // Tanks stand in groups of three rows: row 4 is the second tank of the second group, 11010
        // + 1000 + 10 = 12020.
        EXPECT_EQ(tank.id, 11010 + row / 3 * 1000 + row % 3 * 10);
        EXPECT_GT(tank.unlock, 1);
        // A slot may draw any tank of its group, so all three share the unlock of the group's
        // first row.
        EXPECT_EQ(tank.unlock, data.heroReadData[row - row % 3].unlock);
        EXPECT_NE(tank.passiveIcon, PassiveIconNone);
        data.heroData[0].tankRow = row;
        // Slot 0 keeps its growth in the row just after the HQ units. Each tank overwrites the one
        // before, so the check must follow its own read.
        data.ReadHeroGrowthXmlData(true, 0);
        ExpectRising(data.growthRows[kHqCount], kMaxUnitLevel);
    }
}

TEST_F(ShippedTables, TheTanksFitTheTankBook) {
    int shown = 0;
    for (const NationId nation : {NationGermany, NationUsa, NationUssr, NationBritain, NationFrance}) {
        const int count = data.tankBookGroup[nation].count;
        EXPECT_TRUE(count > 0 && count <= (nation == NationGermany ? 10 : 5)) << nation;
        shown += count;
    }
    // The sum also shows that no tank belongs to a nation outside these five.
    EXPECT_EQ(shown, kTankCount);
}

TEST_F(ShippedTables, EveryStageHasEnemiesAndGold) {
    for (int stage = 1; stage <= kLastStage; ++stage) {
        data.ReadStageXmlData(stage);
        ASSERT_TRUE(data.enemyHP > 0 && data.bossHP > 0 && data.crtRes > 0) << stage;
        ASSERT_TRUE(data.rewardGold > 0 && data.truckGold > 0 && data.bossGold > 0) << stage;
    }
    // The game's own chapter is the loop counter, because the enemy slots are filled for the
    // chapter it holds.
    for (data.gameData.chapter = 0; data.gameData.chapter < kChapterCount; ++data.gameData.chapter) {
        data.SetChapterEnemyData();
        // A slot that found no enemy has a gen of 0, so this demands a full set of slots in each
        // chapter.
        for (const EnemyData& enemy : data.enemyData)
            EXPECT_GT(enemy.gen, 0) << data.gameData.chapter;
    }
    std::set<GroundType> grounds;
    for (int row = 0; row < kFieldCount; ++row)
        grounds.insert(data.fieldReadData[row].ground);
    EXPECT_EQ(std::ssize(grounds), kGroundCount);
    for (int kind = 0; kind < kAchieveKindCount; ++kind)
        EXPECT_FALSE(data.achieveData[kind].allDone);
    for (const int gems : data.dailyRewardGems)
        EXPECT_GT(gems, 0);
}

TEST_F(ShippedTables, AtTheVeryTopEveryGunStillNeedsATapAndDamageIsFinite) {
    data.gameData.stage = kLastStage;
    data.gameData.medals = 1'000'000;
    data.gameData.crossFireOn = data.lab49Active = true;
    data.lastSecondTaps = 20;
    for (HqData& unit : data.hqData)
        unit.level = kMaxUnitLevel;
    for (HeroData& hero : data.heroData)
        hero.level = kMaxUnitLevel;
    // Attack and taps are worked out from the levels, so the levels are set before these calls.
    data.InitHqPlayData();
    data.InitHeroPlayData();
    ResearchEverything();

    EXPECT_EQ(data.ResearchedLabCount(), kLabCount);
    for (int unit = 0; unit < kHqCount; ++unit)
        EXPECT_GE(data.getHqNeedTab(unit), 1);
    // The margin stands for criticals, skills and years of earnings.
    EXPECT_TRUE(std::isfinite(data.GetDPS() * 1e30));
}

}  // namespace
