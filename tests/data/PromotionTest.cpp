/*
 * Checks what a promotion promises, what it grants and what it leaves behind. The tests set the
 * run's state by hand, call getPromotionData to work out medals, labs and points, then GoPromotion
 * to pay them and restart the run. Entries 0 to 4 of promotionResult hold the labs, entry 5 the
 * medals and entry 6 the points. The later tests skip the payout and call RewardLab, unLockLab and
 * upgradeLabUnit directly, to see which labs may be granted and how their levels move.
 */
#include <set>

#include "data/Fixture.h"

namespace {

using testing::ElementsAre;
using Promotion = DataTest;

TEST_F(Promotion, PaysByStageAndBestStage) {
    // Promotions, stage, best stage; then medals, labs, points. The medals are cut, not rounded: 1.5 at stage
    // 50 is one, and a best stage of 67 takes off 33.5, which leaves 0.9975.
    const std::vector<std::array<int, 6>> cases = {
        {0, 34, 35, 0, 0, 0},    {0, 35, 35, 1, 1, 100},    {0, 50, 35, 1, 1, 100},
        {0, 100, 35, 3, 3, 100}, {0, 334, 35, 10, 5, 100},  {1, 100, 100, 2, 2, 66},
        {1, 35, 1300, 0, 0, 23}, {1, 317, 1000, 2, 2, 211}, {1, 50, 67, 0, 0, 33}};
    // The rows lie on both sides of the limits: stage 34 pays nothing and stage 35 does, and stage
    // 334 promises 10 medals but only 5 labs. With one promotion done, the points are two thirds
    // of the stage, cut down, so 317 gives 211; they are paid even where no medal is.
    for (const auto& [promotions, stage, best, medals, labs, points] : cases) {
        data.gameData.promotions = promotions;
        data.gameData.stage = stage;
        data.gameData.bestStage = best;
        data.getPromotionData();
        EXPECT_EQ(std::tuple(data.promotionMedals, data.promotionLabs, data.promotionPoints),
                  std::tuple(medals, labs, points))
            << stage;
    }
}

TEST_F(Promotion, PaysWhatItPromisedAndKeepsTheHigherBestStage) {
    // A second promotion at stage 200: the best stage before it; the medals promised, and the best after it.
    for (const auto& [best, medals, after] : {std::tuple(300, 3, 300), {35, 5, 200}}) {
        // GoPromotion counts the promotion, clears the run and adds to the totals, so each round
        // sets its whole start again. Otherwise the second round would be a third promotion with
        // the first one's medals in it.
        data.gameData.promotions = 1;
        data.gameData.medals = data.gameData.researchPoints = 0;
        data.gameData.bestStage = best;
        data.gameData.stage = 200;
        data.getPromotionData();
        EXPECT_EQ(std::pair(data.promotionMedals, data.promotionPoints), std::pair(medals, 133)) << best;
        data.GoPromotion();
        EXPECT_EQ(data.gameData.bestStage, after) << best;
        EXPECT_EQ(std::tuple(data.gameData.medals, data.gameData.researchPoints, data.promotionResult[5],
                             data.promotionResult[6]),
                  std::tuple(medals, 133, medals, 133))
            << best;
    }
}

TEST_F(Promotion, PromisesAndGrantsNoMoreLabsThanAreLeftToGrant) {
    // Stage of a first promotion, the labs from 0 on that are left as they were while every other one is
    // complete; then the labs promised, and granted.
    const std::vector<std::array<int, 3>> cases = {{334, 0, 0}, {334, 2, 2}, {334, 60, 5}, {100, 60, 3}};
    for (const auto& [stage, left, labs] : cases) {
        // Undoes the labs that the round before completed or was granted.
        data.InitLabData();
        for (int lab = left; lab < 60; ++lab) {
            LabData& record = data.labData[lab];
            if (record.levels > 0) data.unLockLab(lab);
            while (record.level < record.levels)
                data.upgradeLabUnit(lab);
        }
        data.gameData.stage = stage;
        data.getPromotionData();
        EXPECT_EQ(data.promotionLabs, labs) << stage << ", " << left << " left";
        data.GoPromotion();
        EXPECT_EQ(std::ranges::count_if(std::span(data.promotionResult).first(5),
                                        [](int lab) { return lab != kNoLab; }),
                  labs);
        // GoPromotion has counted this one; set back to 0, the next round is a first promotion
        // again.
        data.gameData.promotions = 0;
    }
}

TEST_F(Promotion, CountsTheLabsItGrantsForTheirAchievementInTheSameWrite) {
    data.gameData.stage = 334;
    data.getPromotionData();
    files.writeCount = 0;
    data.GoPromotion();
    EXPECT_EQ(files.writeCount, 1);
    // The restart drops what is in memory, so the five labs of stage 334 must have been counted in
    // that one write.
    Restart();
    EXPECT_EQ(data.achieveData[AchieveGetPassive].progress, 5);
}

TEST_F(Promotion, RestartsTheRunInOneWriteAndKeepsWhatLasts) {
    // Mixes fields that a promotion clears, such as chapter, wave and boss state, with fields it
    // keeps, such as gems and the daily reward, so that one wrongly cleared or kept shows below.
    data.gameData = {.tutorialDone = true,
                     .crossFireOn = true,
                     .gems = 9,
                     .chapter = 9,
                     .stage = 100,
                     .fieldRow = 3,
                     .wave = 4,
                     .enemySlot = 2,
                     .lastNormalSlot = 2,
                     .lastBossSlot = 6,
                     .bossState = BossStateFailed,
                     .rewardDay = 2,
                     .upgradeMode = UpgradeModeMax,
                     .lastEnemyTick = clock.nowMs - 5,
                     .rewardTick = clock.nowMs - 6};
    data.addGold(5e9);
    data.hqData[0].level = data.hqData[1].level = data.skillData[0].level = 9;
    data.heroData[Field(PassiveTapBoost)].kept = true;
    // States that the battle's countdowns would end, which a promotion stops.
    data.passiveFlag17030 = data.lab49Active = true;
    data.forcedCritState = ForcedCritUsed;
    data.passive13030State = FrenzyRunning;
    data.getPromotionData();
    files.writeCount = 0;

    EXPECT_EQ(CountRolls([&] { data.GoPromotion(); }), 3 + 7);
    EXPECT_EQ(files.writeCount, 1);
    EXPECT_EQ(
        std::tuple(data.passiveFlag17030, data.lab49Active, data.forcedCritState, data.passive13030State),
        std::tuple(false, false, ForcedCritOff, FrenzyOff));
    EXPECT_EQ(std::pair(data.promotionResult[5], data.promotionResult[6]), std::pair(3, 100));
    EXPECT_TRUE(data.ChkPromotionReward(4));
    EXPECT_FALSE(data.ChkPromotionReward(5) || data.ChkPromotionReward(7));
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(data.ReadHeroUpgaradeLevelXmlData(slot, 3), 2);

    // Fields not named here have their default, the state of a new game. The named ones were paid
    // by this promotion or carried over.
    const GameData expected = {.tutorialDone = true,
                               .crossFireOn = true,
                               .medals = 3,
                               .gems = 9,
                               .researchPoints = 100,
                               .promotions = 1,
                               .bestStage = 100,
                               .rewardDay = 2,
                               .rewardTick = clock.nowMs - 6};
    // The Restart at the end of the body makes the second pass look at what the single write
    // saved.
    for (const char* when : {"in memory", "after a restart"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(data.gameData, expected);
        EXPECT_EQ(std::tuple(data.gold, data.enemyHP, data.promotionMedals, data.ResearchedLabCount()),
                  std::tuple(0, 100, 0, 3));
        EXPECT_EQ(std::tuple(data.hqData[0].level, data.hqData[1].level, data.skillData[0].level),
                  std::tuple(1, 0, 0));
        EXPECT_EQ(std::tuple(data.TankOf(4).id, data.heroData[4].level), std::tuple(15030, 0));
        Restart();
    }
}

TEST_F(Promotion, GrantsEveryLabButSixUpToItsTopLevel) {
    // Five grants in each of 45 rounds are 225, enough to bring the labs to their top; late rounds
    // may find fewer than five to grant.
    for (int round = 0; round < 45; ++round) {
        data.ResetPromotion();
        data.RewardLab(5);
        std::multiset<int> granted(data.promotionResult.begin(), data.promotionResult.end());
        // Erasing by value drops every kNoLab, so entries left empty do not look like one lab
        // granted twice.
        granted.erase(kNoLab);
        for (const int lab : granted)
            EXPECT_EQ(granted.count(lab), 1u);
    }
    EXPECT_FALSE(data.ChkPromotionReward(2));
    for (int lab = 0; lab < 60; ++lab) {
        const bool withheld = std::set{13, 14, 29, 33, 53, 54}.contains(lab);
        EXPECT_EQ(data.labData[lab].level, withheld ? 0 : data.labData[lab].levels) << lab;
    }
    // A record without levels also passes the loop above, as 0 equals 0, so the labs really
    // researched are counted too.
    EXPECT_EQ(data.ResearchedLabCount(), 39);
}

TEST_F(Promotion, GrantsNoEntryOfTheWithheldRanges) {
    // The id of a lab's next entry at the edges of the four withheld ranges, and whether it may be granted.
    const std::vector<std::pair<int, bool>> cases = {
        {51125, true},  {51126, false}, {52000, false}, {52001, true},  {52085, true},  {52086, false},
        {52100, false}, {52101, true},  {52125, true},  {52126, false}, {53000, false}, {53001, true},
        {53125, true},  {53126, false}, {53150, false}, {53151, true}};
    for (const auto& [id, granted] : cases) {
        // With id 0 a lab is out of the draw, which leaves LabAllAttack as the only candidate.
        for (LabReadData& next : data.labReadData)
            next.id = 0;
        data.labReadData[LabAllAttack].id = id;
        data.ResetPromotion();
        data.RewardLab(1);
        EXPECT_EQ(data.promotionResult[0], granted ? LabAllAttack : kNoLab) << id;
        // Takes the granted level back, so that the next id meets a lab at level 0.
        data.labData[LabAllAttack] = {};
    }
}

TEST_F(Promotion, ALabKnowsItsEffectAndItsNextLevel) {
    for (const int lab : {55, 20, 14, 3})
        data.unLockLab(lab);
    EXPECT_EQ(java.calls.front().argument, "78");
    EXPECT_TRUE(data.labData[55].isNew && data.labData[3].isNew);
    EXPECT_THAT(std::span(data.labOrder).first(4), ElementsAre(3, 14, 20, 55));
    EXPECT_EQ(std::tuple(data.labCountHq, data.labCountTank, data.labCountNormal), std::tuple(2, 1, 1));
    // The results fall behind the lab numbers: by 0 at 14, by 5 at 20 and 33, and by 11 at 55.
    EXPECT_EQ(std::tuple(data.getLab_30(14), data.getLab_30(20), data.getLab_30(33), data.getLab_30(55)),
              std::tuple(14, 15, 28, 44));

    const auto lab = [&] {
        return std::tuple(data.labData[20].level, data.labData[20].value, data.labReadData[20].id,
                          data.labReadData[20].researchPoint);
    };
    EXPECT_EQ(lab(), std::tuple(1, 2, 52002, 20));
    data.upgradeLabUnit(20);
    data.Save();
    // The file holds only the level of a lab, so the value 3 and the next entry 52003 have to be
    // worked out again from level 2.
    Restart();
    EXPECT_EQ(lab(), std::tuple(2, 3, 52003, 30));
    data.upgradeLabUnit(20);
    // Level 3 is the top of lab 20, so this second call changes nothing and the next entry stays
    // on the last one.
    data.upgradeLabUnit(20);
    EXPECT_EQ(lab(), std::tuple(3, 4, 52003, 30));
    // Only a lab's first level is news.
    EXPECT_FALSE(data.labData[20].isNew);
}

}  // namespace
