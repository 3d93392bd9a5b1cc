#include <climits>

#include "data/Fixture.h"

namespace {

using Economy = DataTest;

TEST_F(Economy, OnlyARealChangeOfABalanceSaves) {
    data.gold = 99.5;
    files.writeCount = 0;
    EXPECT_FALSE(data.useGold(100) || data.useGem(1) || data.usePoint(1));
    data.addGold(-1);
    data.addGem(0);
    data.addPoint(-5);
    EXPECT_EQ(files.writeCount, 0);

    data.addGold(0.5);
    EXPECT_TRUE(data.useGold(100));
    data.addGem(INT_MAX);
    data.addGem(1);
    data.addPoint(7);
    EXPECT_TRUE(data.usePoint(3));
    data.addShopItem(ShopRowHqAuto2Min);
    EXPECT_EQ(files.writeCount, 7);
    Restart();
    EXPECT_EQ(std::tuple(data.gold, data.gameData.gems, data.gameData.researchPoints, data.shopData[6].owned),
              std::tuple(0, INT_MAX, 4, 1));
}

TEST_F(Economy, TheDailyRewardIsPaidOnceAndStartsOverAfterAWeek) {
    for (const int gems : {10, 20, 30, 40, 50, 60, 70, 10}) {
        EXPECT_EQ(data.chkTodayReward(), gems);
        EXPECT_EQ(data.chkTodayReward(), 0);
        data.gameData.rewardTaken = false;
    }
}

TEST_F(Economy, ShopRowsHaveTheirPricesAndNames) {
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
}

TEST_F(Economy, AnAchievementIsAnnouncedOnceWhenItsGoalIsReachedOrPassed) {
    AchieveData& taps = data.achieveData[AchieveHqAttack];
    for (const auto& [progress, announced] : {std::pair(29, false), {30, true}, {32, true}}) {
        taps.reached = taps.isNew = false;
        taps.progress = progress;
        EXPECT_EQ(data.unLockAchieve(), announced) << progress;
        EXPECT_EQ(taps.isNew, announced) << progress;
    }
    EXPECT_FALSE(data.unLockAchieve());
    data.Save();
    Restart();
    EXPECT_FALSE(data.unLockAchieve());
}

TEST_F(Economy, AFinishedAchievementStaysOnItsLastTier) {
    const AchieveData& taps = data.achieveData[AchieveHqAttack];
    for (const int row : {2, 3, 4}) {
        EXPECT_EQ(std::pair(taps.row, taps.allDone), std::pair(row, false));
        data.upgradeAchieve(AchieveHqAttack);
    }
    data.upgradeAchieve(AchieveStageClear);
    data.Save();
    Restart();
    EXPECT_EQ(std::pair(taps.row, taps.allDone), std::pair(4, true));
    EXPECT_FALSE(data.achieveData[AchieveStageClear].allDone);
}

}  // namespace
