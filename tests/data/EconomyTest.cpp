/*
 * Checks the player's balances, the daily reward, the shop and the achievements of UserData
 * against the small tables of DataTest. Where a result has to last, the test saves or relies on
 * the save that the call makes itself, then calls Restart and looks again. The count of file
 * writes tells whether a call saved. Fields are often set directly, which writes nothing, to reach
 * an edge case without playing up to it.
 */
#include <climits>

#include "data/Fixture.h"

namespace {

using Economy = DataTest;

TEST_F(Economy, OnlyARealChangeOfABalanceSaves) {
    data.gold = 99.5;
    files.writeCount = 0;
    // 99.5 gold is just short of 100. As the three answers are expected to be false, the || goes
    // on to try all three balances.
    EXPECT_FALSE(data.useGold(100) || data.useGem(1) || data.usePoint(1));
    data.addGold(-1);
    data.addGold(0);
    data.addGem(0);
    data.addPoint(-5);
    EXPECT_EQ(files.writeCount, 0);

    data.addGold(0.5);
    EXPECT_TRUE(data.useGold(100));
    data.addGem(INT_MAX);
    // The gems already stand at INT_MAX, so this one must be dropped and not wrap the balance to a
    // negative number.
    data.addGem(1);
    data.addPoint(7);
    EXPECT_TRUE(data.usePoint(3));
    data.addShopItem(ShopRowHqAuto2Min);
    EXPECT_EQ(files.writeCount, 7);
    Restart();
    // What the file holds after the calls: 99.5 + 0.5 - 100 = 0 gold, gems at their ceiling, 7 - 3
    // = 4 points and one item of shop row 6.
    EXPECT_EQ(std::tuple(data.gold, data.gameData.gems, data.gameData.researchPoints, data.shopData[6].owned),
              std::tuple(0, INT_MAX, 4, 1));
}

TEST_F(Economy, TheWholeBalanceCanBeSpentButNoMore) {
    data.gold = 5;
    data.gameData.gems = 5;
    data.gameData.researchPoints = 5;
    // Asking must not spend anything: the same full balances are spent three lines further down.
    // The && calls all three as long as they agree.
    EXPECT_TRUE(data.useAbleGold(5) && data.useAbleGem(5) && data.useAblePoint(5));
    EXPECT_FALSE(data.useAbleGold(5.5) || data.useAbleGem(6) || data.useAblePoint(6));
    EXPECT_FALSE(data.useGem(6) || data.usePoint(6));
    EXPECT_TRUE(data.useGold(5) && data.useGem(5) && data.usePoint(5));
    EXPECT_EQ(std::tuple(data.gold, data.gameData.gems, data.gameData.researchPoints), std::tuple(0, 0, 0));
}

TEST_F(Economy, TheDailyRewardIsPaidOnceAndStartsOverAfterAWeek) {
    // The eighth reward is 10 again although the table has ten rows up to 100, so the cycle ends
    // after seven days and not with the table.
    for (const int gems : {10, 20, 30, 40, 50, 60, 70, 10}) {
        EXPECT_EQ(data.chkTodayReward(), gems);
        EXPECT_EQ(data.chkTodayReward(), 0);
        // Clearing the flag stands for the start of a new day. Until then a second request pays 0.
        data.gameData.rewardTaken = false;
    }
}

TEST_F(Economy, ShopRowsHaveTheirPricesAndNames) {
    // Packs a row into one tuple, so that a single comparison covers it and a failure prints all
    // of its figures.
    const auto row = [&](int index) {
        const ShopData& item = data.shopData[index];
        return std::tuple(item.present, item.currency, item.price, item.reward,
                          static_cast<int>(item.textIndex));
    };
    EXPECT_EQ(row(0), std::tuple(true, ShopCurrencyVideo, 0, 10, 582));
    EXPECT_EQ(row(5), std::tuple(true, ShopCurrencyGem, 50, 0, 592));
    EXPECT_EQ(row(22), std::tuple(true, ShopCurrencyGem, 800, 0, 625));
    EXPECT_EQ(row(30), std::tuple(false, ShopCurrencyVideo, 0, 0, 582));
    EXPECT_EQ(data.shopData[14].currency, ShopCurrencyOther);
    // The rows bought with gems: the gold pack, cross-fire, HQ auto and the tank locks; their price and name.
    const std::vector<std::array<int, 3>> gemRows = {
        {1, 100, 584},  {2, 2, 586},    {3, 5, 588},    {4, 10, 590},   {6, 6, 594},
        {7, 20, 596},   {8, 40, 598},   {9, 150, 600},  {15, 100, 618}, {16, 200, 619},
        {17, 300, 620}, {18, 400, 621}, {19, 500, 622}, {20, 600, 623}, {21, 700, 624}};
    for (const auto& [index, price, name] : gemRows)
        EXPECT_EQ(row(index), std::tuple(true, ShopCurrencyGem, price, 0, name)) << index;
    for (int index = 10; index <= 14; ++index)
        EXPECT_EQ(std::pair(data.shopData[index].present, data.shopData[index].currency),
                  std::pair(true, ShopCurrencyOther));
    EXPECT_FALSE(data.shopData[23].present);
}

TEST_F(Economy, AnAchievementIsAnnouncedOnceWhenItsGoalIsReachedOrPassed) {
    AchieveData& taps = data.achieveData[AchieveHqAttack];
    // The goal is 30, from the third row of the fixture's achievements. 29 falls short, 30 meets
    // it and 32 jumps past it, as happens when several taps count at once.
    for (const auto& [progress, announced] : {std::pair(29, false), {30, true}, {32, true}}) {
        // Clears the flags of the round before, without which an achievement already reached would
        // not be announced again.
        taps.reached = taps.isNew = false;
        taps.progress = progress;
        EXPECT_EQ(data.unLockAchieve(), announced) << progress;
        EXPECT_EQ(taps.isNew, announced) << progress;
    }
    // The last round left the goal reached and announced, so asking again must stay silent, and so
    // must the restart that follows.
    EXPECT_FALSE(data.unLockAchieve());
    data.Save();
    Restart();
    EXPECT_FALSE(data.unLockAchieve());
    // A goal met exactly counts as reached at the next start too.
    taps.progress = 30;
    data.Save();
    Restart();
    EXPECT_FALSE(data.unLockAchieve());
}

TEST_F(Economy, EachAchievementTakesTheIdsOfItsRange) {
    // Ids at both ends of every range, and those just outside them.
    std::string rows;
    for (const int id : {60000, 60001, 60100, 60101, 60199, 60200, 60201, 60299, 60300, 60301, 60399,
                         60400, 60401, 60499, 60500, 61000, 61001, 61099, 61100, 61101, 61199, 61200,
                         61201, 61299, 61300, 62000, 62001, 62099, 62100, 62101, 62199, 62200}) {
        rows += Row("index", id, "targetnum", 1, "rewardtype", "gem", "rewardnum", 1);
    }
    SetTable("achievement", rows);
    // The table was replaced after the fixture had loaded its own, so the data has to be read
    // again.
    Restart();
    // By kind, the first and the last of its tiers.
    const std::array<std::pair<int, int>, 10> tiers = {{{60001, 60100},
                                                        {60101, 60199},
                                                        {60201, 60299},
                                                        {60301, 60399},
                                                        {60401, 60499},
                                                        {61001, 61099},
                                                        {61101, 61199},
                                                        {61201, 61299},
                                                        {62001, 62099},
                                                        {62101, 62199}}};
    // The table gives each kind just two tiers. The first upgrade moves from one to the other, and
    // the second finds no further tier and sets allDone. The first kind also takes in 60100, while
    // the other ranges end at 99.
    for (int kind = 0; kind < 10; ++kind) {
        const AchieveData& achievement = data.achieveData[kind];
        // The id is copied here because achievement is a reference, whose row moves on with the
        // upgrade.
        const int first = data.achieveReadData[achievement.row].id;
        data.upgradeAchieve(kind);
        const int last = data.achieveReadData[achievement.row].id;
        data.upgradeAchieve(kind);
        EXPECT_EQ(std::tuple(first, last, achievement.allDone),
                  std::tuple(tiers[kind].first, tiers[kind].second, true))
            << kind;
    }
}

TEST_F(Economy, AFinishedAchievementStaysOnItsLastTier) {
    const AchieveData& taps = data.achieveData[AchieveHqAttack];
    // Rows 2, 3 and 4 are ids 60101 to 60103, the tiers of this kind in the fixture. The third
    // upgrade has nowhere to go, so the row stays at 4 and allDone is set.
    for (const int row : {2, 3, 4}) {
        EXPECT_EQ(std::pair(taps.row, taps.allDone), std::pair(row, false));
        data.upgradeAchieve(AchieveHqAttack);
    }
    // A single upgrade leaves this achievement unfinished, so the restart has to tell it apart
    // from the finished one.
    data.upgradeAchieve(AchieveStageClear);
    data.Save();
    Restart();
    EXPECT_EQ(std::pair(taps.row, taps.allDone), std::pair(4, true));
    EXPECT_FALSE(data.achieveData[AchieveStageClear].allDone);
}

}  // namespace
