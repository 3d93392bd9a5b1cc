/*
 * Follows HQ units, skills and tank slots from unlocking through purchases to their top level. A
 * saved level is the source: the growth rows turn it into attack, crit and five preview steps, and
 * a purchase moves along those steps and refills them. In the fixture's growth a level costs its
 * own number, adds 10 attack and brings crit to the level itself, so expected prices are plain
 * sums. Values derived at the start are tested by changing a level, calling Save and then Restart.
 */
#include "data/Fixture.h"

namespace {

using testing::ElementsAre;
using Upgrades = DataTest;

TEST_F(Upgrades, ANewGameOwnsTheMachineGunsOnly) {
    const HqData& guns = data.hqData[0];
    EXPECT_EQ(std::tuple(guns.level, guns.attack, guns.tapsNeeded, guns.nextAttack, guns.nextPrice),
              std::tuple(1, 10, 1, 20, 2));
    EXPECT_THAT(data.hqReadData[0].previewLevel, ElementsAre(2, 3, 4, 5, 6));
    EXPECT_FALSE(data.hqData[1].unlocked || data.skillData[0].unlocked || data.heroData[0].unlocked);
}

TEST_F(Upgrades, StepsFollowTheModeAndEndAtTheTopLevel) {
    // One level more than the cap, so that the steps end at the cap and not at the end of the
    // file.
    SetGrowth(kMaxUnitLevel + 1);
    Restart();
    struct Case {
        int level;
        UpgradeMode mode;
        // In max mode the level that the first step reaches, which the gold decides; in the other
        // modes the unit's own level.
        int n;
        std::array<int, 5> levels;
        std::array<double, 5> prices;
    };
    // A price sums the levels bought: ten from level 3 are 4 to 13, which make 85, and the next
    // ten make 185. In max mode each price counts from the present level, so 4 + 5 + 6 = 15 for
    // level 6 and 15 + 7 = 22 for level 7. From 3850 the second hundred is cut to the 50 levels
    // left.
    const std::vector<Case> cases = {
        {0, UpgradeModeOne, 0, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {3, UpgradeModeTen, 3, {13, 23, 33, 43, 53}, {85, 185, 285, 385, 485}},
        {3850, UpgradeModeHundred, 3850, {3950, 4000}, {390'050, 198'775}},
        {3, UpgradeModeMax, 6, {6, 7, 8, 9, 10}, {15, 22, 30, 39, 49}},
        {3, UpgradeModeMax, 3, {4, 5, 6, 7, 8}, {4, 9, 15, 22, 30}},
        {3998, UpgradeModeMax, 4000, {4000}, {7999}},
        {4000, UpgradeModeOne, 4000, {}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "level " << test.level << ", mode " << test.mode);
        UpgradePreview& steps = data.hqReadData[4];
        // Clears the steps of the last case, which could hide a read that fills too few.
        steps = {};
        data.hqData[4].level = test.level;
        data.ReadHqGrowthXmlData(4, test.mode, test.n);
        // A list shorter than five is filled with zeros, so this also demands that nothing is
        // offered past the top level.
        EXPECT_EQ(steps.previewLevel, test.levels);
        EXPECT_EQ(steps.previewPrice, test.prices);
        EXPECT_EQ(steps.previewCrit, test.levels);
        EXPECT_EQ(steps.previewAttack[0], 10 * test.levels[0]);
        EXPECT_EQ(data.hqData[4].attack, 10 * test.level);
    }
    // Level 2 costs 2, so 1.99 leaves the unit at level 1.
    EXPECT_EQ(data.ReadHqUpgaradeLevelXmlData(0, 1.99), 1);
    EXPECT_EQ(data.ReadHqUpgaradeLevelXmlData(0, 2), 2);
    // All 4000 levels together cost about eight million, so here the cap ends the climb and not
    // the gold.
    EXPECT_EQ(data.ReadHeroUpgaradeLevelXmlData(7, 1e9), 4000);
}

TEST_F(Upgrades, PurchasesWalkTheStepsAndRefillThem) {
    // Five purchases from level 1 use up the steps 2 to 6, so the preview has to be filled again
    // from 7 on.
    for (int i = 0; i < 5; ++i)
        data.upgradeHqUnit(0);
    EXPECT_EQ(std::pair(data.hqData[0].level, data.hqData[0].crit), std::pair(6, 6));
    EXPECT_THAT(data.hqReadData[0].previewLevel, ElementsAre(7, 8, 9, 10, 11));

    // The first purchase is one level in any mode.
    data.gameData.upgradeMode = UpgradeModeTen;
    // In these tables slot 1 opens on stage 3, one stage after slot 0.
    data.gameData.stage = 3;
    ASSERT_TRUE(data.unLockHero());
    data.RefreshHeroPreview(1);
    data.upgradeHeroUnit(1);
    EXPECT_EQ(data.heroData[1].level, 1);
    EXPECT_TRUE(data.TankOf(1).collected);
    EXPECT_THAT(data.TankOf(1).previewLevel, ElementsAre(11, 21, 31, 41, 51));
}

TEST_F(Upgrades, MaxModeFollowsTheGoldUpButNotDown) {
    const HqData& guns = data.hqData[0];
    data.gameData.upgradeMode = UpgradeModeMax;
    data.RefreshHqPreview(0);
    // The cases build on each other. With 4 gold level 2 fits, and 5 gold reaches level 3 for 2 +
    // 3. No gold leaves that step as it is, and 15 gold reaches level 5 for 14.
    for (const auto& [gold, price] : {std::pair(4, 2), {5, 5}, {0, 5}, {15, 14}}) {
        data.gold = gold;
        data.RefreshHqMaxPreview(0);
        EXPECT_EQ(guns.nextPrice, price) << gold;
    }
    // The 13 gold do not pull the step back, so the purchase still goes to level 5. The next step
    // is then worked out from 13 gold: levels 6 and 7 cost just that.
    data.gold = 13;
    data.upgradeHqUnit(0);
    EXPECT_EQ(std::tuple(guns.level, guns.targetLevel, guns.nextPrice), std::tuple(5, 7, 13));
}

TEST_F(Upgrades, SkillsEndAtLevelTwenty) {
    data.gameData.stage = 20;
    // Skill 2 lies above its unlock stage here, and its level alone keeps it open after the
    // restart.
    data.skillData[0].level = 12;
    data.skillData[1].level = 1;
    data.skillData[2].level = 1;
    data.Save();
    Restart();
    const SkillData& boost = data.skillData[0];
    // The boost's effect is its level plus 5, so 12 gives 17 and the top level 20 gives 25.
    EXPECT_EQ(boost.effect, 17);
    EXPECT_EQ(data.skillData[1].effect, 2500);
    EXPECT_EQ(data.getSkillEffect(SkillGoldRush), 0.025);
    // A bought skill works at its level's effect: 17 times the attack, and 20 times the machine guns' 10.
    EXPECT_EQ(std::pair(data.getSkillEffect(SkillAttackBoost), data.getSkillEffect(SkillAirStrike)),
              std::pair(17.0, 200.0));

    data.gameData.upgradeMode = UpgradeModeTen;
    data.RefreshSkillPreview(0);
    // Ten levels from 12 would pass the top, so the one step left ends at 20.
    EXPECT_THAT(data.skillReadData[0].previewLevel, ElementsAre(20, 0, 0, 0, 0));
    data.upgradeSkill(0);
    // A second purchase at the top changes nothing. The price still shows the last step, levels 13
    // to 20, which sum to 132.
    data.upgradeSkill(0);
    EXPECT_EQ(std::tuple(boost.level, boost.effect, boost.previewPos, boost.nextPrice),
              std::tuple(20, 25, 0, 132));
}

TEST_F(Upgrades, AShortGrowthFileNeverTakesLevelsAway) {
    // Five purchases more than the file has levels: they must neither raise the level nor set it
    // back.
    for (int i = 0; i < kFixtureLevels + 5; ++i)
        data.upgradeHqUnit(0);
    EXPECT_EQ(data.hqData[0].level, kFixtureLevels);
    EXPECT_EQ(data.hqData[0].attack, 10 * kFixtureLevels);
}

TEST_F(Upgrades, ANewTankBringsNoLevelsOfTheOldOne) {
    std::string rows;
    for (int level = 1; level <= 10; ++level)
        rows += Row("Lv", level, "u14020atkmain", 7 * level, "u14020price", 1);
    SetTable("tank_14020_growth", rows);
    HeroData& slot = data.heroData[3];
    slot.tankRow = 9;  // 14010, with the fixture's sixty levels.
    data.ReadHeroGrowthXmlData(true, 3);
    slot.tankRow = 10;  // 14020, with ten.
    data.ReadHeroGrowthXmlData(true, 3);

    // Attack is 7 * 8 = 56 from the new tank's rows. Had the old tank's rows above ten stayed, the
    // preview would go on to 11 instead of ending in zeros.
    slot.level = 8;
    data.ReadHeroGrowthXmlData(3, UpgradeModeOne, 8);
    EXPECT_EQ(slot.attack, 56);
    EXPECT_THAT(data.TankOf(3).previewLevel, ElementsAre(9, 10, 0, 0, 0));
    // Slot 2 sits next to slot 3 in the same array and must keep its own rows.
    EXPECT_EQ(TopLevel(data.growthRows[kHqCount + 2]), kFixtureLevels);
}

TEST_F(Upgrades, SkillsAndSlotsUnlockOnTheirStageOrAtTheNextStart) {
    data.gameData.stage = 11;
    EXPECT_TRUE(data.unLockHq());
    EXPECT_TRUE(data.hqData[1].isNew);
    EXPECT_EQ(data.hqData[1].nextPrice, 1);
    // Unit 1 has just opened, and skills and slots open in play only on their exact stage, which
    // 11 is not, so no call reports anything.
    EXPECT_FALSE(data.unLockHq() || data.unLockSkill() || data.unLockHero());

    // Both have a level but were not unlocked in play, as the file of an earlier run may hold
    // them.
    data.hqData[2].level = 5;
    data.heroData[7].level = 4;
    data.Save();
    Restart();
    EXPECT_TRUE(data.skillData[0].unlocked);
    EXPECT_EQ(data.heroData[7].attack, 40);
    // What has been bought is not locked again by its stage.
    EXPECT_TRUE(data.hqData[2].unlocked);
}

TEST_F(Upgrades, EachUnitUnlocksOnItsOwnStage) {
    // The unit, its unlock stage in these tables, and whether play still unlocks it on a later stage: the
    // HQ catches up on a stage that it missed, skills and slots wait for the next start.
    const struct {
        const char* unit;
        int stage;
        bool later;
        // A function and not a value, because the flag has to be read again after each Restart.
        std::function<bool()> unlocked;
    } cases[] = {
        {"HQ unit 1", 10, true, [&] { return data.hqData[1].unlocked; }},
        {"HQ unit 4", 40, true, [&] { return data.hqData[4].unlocked; }},
        {"skill 0", 10, false, [&] { return data.skillData[0].unlocked; }},
        {"skill 2", 30, false, [&] { return data.skillData[2].unlocked; }},
        {"slot 0", 2, false, [&] { return data.heroData[0].unlocked; }},
        {"slot 7", 9, false, [&] { return data.heroData[7].unlocked; }},
    };
    for (const auto& test : cases) {
        for (const int stage : {test.stage - 1, test.stage, test.stage + 1}) {
            SCOPED_TRACE(testing::Message() << test.unit << " at stage " << stage);
            // Without this the unlocks saved by the pass before would carry over into this stage.
            files.written.clear();
            Restart();
            data.gameData.stage = stage;
            data.unLockHq();
            data.unLockSkill();
            data.unLockHero();
            EXPECT_EQ(test.unlocked(), stage == test.stage || (stage > test.stage && test.later));
            data.Save();
            Restart();
            // A start opens whatever the saved stage has reached, whether or not play missed it.
            EXPECT_EQ(test.unlocked(), stage >= test.stage);
        }
    }
}

TEST_F(Upgrades, WhatHasBeenBoughtWorksBelowItsUnlockStage) {
    // As after a change of the tables that put the unlocks later.
    data.gameData.stage = 7;
    // Unit 1 opens on stage 10, so at stage 7 only its level can keep it open.
    data.hqData[1].level = 1;
    data.skillData[SkillAttackBoost].level = 5;
    data.Save();
    Restart();
    const HqData& cannons = data.hqData[1];
    EXPECT_TRUE(cannons.unlocked && data.skillData[SkillAttackBoost].unlocked);
    EXPECT_EQ(std::tuple(cannons.tapsNeeded, cannons.attack, data.skillData[SkillAttackBoost].effect),
              std::tuple(10, 10, 10));
    // A bought unit is already open and must not be announced as new.
    EXPECT_FALSE(data.unLockHq());

    // The run still begins with the machine guns, beside what was bought.
    data.hqData[0].level = 0;
    data.hqData[2].level = 3;
    data.Save();
    Restart();
    EXPECT_EQ(data.hqData[0].level, 1);
    EXPECT_EQ(std::pair(data.hqData[1].tapsNeeded, data.hqData[2].tapsNeeded), std::pair(10, 20));
}

TEST_F(Upgrades, ARunThatAFileBeginsPastTheFirstStageOpensWhatItsStageHasReached) {
    data.gameData.stage = 25;
    data.hqData[0].level = 0;
    data.Save();
    Restart();
    EXPECT_EQ(data.hqData[0].level, 1);
    // Units 1 and 2 open on stages 10 and 20, which 25 has passed; unit 3 has to wait for 30.
    EXPECT_TRUE(data.hqData[1].unlocked && data.hqData[2].unlocked);
    EXPECT_FALSE(data.hqData[3].unlocked);
    EXPECT_EQ(data.hqData[2].nextPrice, 1);
}

TEST_F(Upgrades, ASlotDrawsFromItsOwnGroup) {
    for (int roll = 0; roll < 3; ++roll) {
        RigRoll(3, roll);
        // Slot 5 owns the rows from 5 * 3 = 15 to 17, and the roll picks among them.
        EXPECT_EQ(data.getHeroIndex(5), 15 + roll);
    }
    // With 17 tanks the last row is 16, so a roll of 2 points at row 17, past the end, and falls
    // back to row 0.
    data.heroCount = 17;
    RigRoll(3, 2);
    EXPECT_EQ(data.getHeroIndex(5), 0);
}

}  // namespace
