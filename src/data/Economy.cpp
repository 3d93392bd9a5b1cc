/*
 * Keeps the player's balances and builds the shop table. Gold is a double that changes through
 * SetGold, while gems, research points and owned item counts are ints passed by reference to Spend
 * and Earn; these helpers save after a change. Spending checks the balance first and, when it
 * falls short, returns false with nothing changed.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/Saturate.h"
#include "data/UserData.h"

namespace {

constexpr int kVideoGems = 10;
constexpr int kStringsPerShopRow = 2;

// In gems, by ShopRow. The video is free and the gem packs are not on sale.
constexpr std::array<int, kShopRowCount> kShopPrices = {
    0,   100,                                // Video, gold pack
    2,   5,   10,  50,                       // Cross-fire
    6,   20,  40,  150,                      // HQ auto
    0,   0,   0,   0,   0,                   // Gem packs
    100, 200, 300, 400, 500, 600, 700, 800,  // Tank locks
};

ShopData MakeShopRow(int row) {
    ShopData item{.present = true, .currency = ShopCurrencyGem, .price = kShopPrices[row]};
    // The highest range is tested first, because tank lock rows would also pass the gem pack test.
    // Row 18 takes lock name 3 and costs 400 gems; row 3 takes the text at ShopName0 + 6 and costs
    // 5.
    if (row >= ShopRowFirstTankLock) {
        item.textIndex = StringId::TankLockName0 + (row - ShopRowFirstTankLock);
    } else if (row >= ShopRowFirstGemPack) {
        item.currency = ShopCurrencyOther;
        item.textIndex = StringId::ShopName0;
    } else {
        item.textIndex = StringId::ShopName0 + kStringsPerShopRow * row;
    }
    if (row == ShopRowVideo) {
        item.currency = ShopCurrencyVideo;
        item.reward = kVideoGems;
    }
    return item;
}

void SetGold(UserData& data, double balance) {
    // A sum that overflows to infinity is held at the largest double.
    data.gold = std::clamp(balance, 0.0, std::numeric_limits<double>::max());
    data.setSaveGold(data.gold);
    data.Save();
}

bool Spend(UserData& data, int& balance, int amount) {
    if (balance < amount) return false;
    // Subtracting in 64 bits keeps the difference from overflowing an int before it is narrowed.
    balance = Saturate(std::int64_t{balance} - amount);
    data.Save();
    return true;
}

void Earn(UserData& data, int& balance, int amount) {
    if (amount < 1) return;
    balance = SaturatingAdd(balance, amount);
    data.Save();
}

}  // namespace

int UserData::chkTodayReward() {
    if (gameData.rewardTaken) return 0;
    gameData.rewardTaken = true;
    // After the last day rewardDay rests at kRewardDays, so it must return to 0 before it indexes
    // the table. The gems are returned, not added to the balance here.
    if (gameData.rewardDay >= kRewardDays) gameData.rewardDay = 0;
    return dailyRewardGems[gameData.rewardDay++];
}

void UserData::InitShopData() {
    shopData.fill({.textIndex = StringId::ShopName0});
    for (int row = 0; row < kShopRowCount; ++row) {
        // The row is replaced whole, owned count included, so stored counts have to be loaded
        // after this.
        shopData[row] = MakeShopRow(row);
    }
}

void UserData::addShopItem(int row) {
    Earn(*this, shopData[row].owned, 1);
}

bool UserData::useAbleGold(double amount) const {
    return gold >= amount;
}

bool UserData::useGold(double amount) {
    if (!useAbleGold(amount)) return false;
    SetGold(*this, gold - amount);
    return true;
}

void UserData::addGold(double amount) {
    if (amount > 0) SetGold(*this, gold + amount);
}

bool UserData::useAbleGem(int amount) const {
    return gameData.gems >= amount;
}

bool UserData::useGem(int amount) {
    return Spend(*this, gameData.gems, amount);
}

void UserData::addGem(int amount) {
    Earn(*this, gameData.gems, amount);
}

bool UserData::useAblePoint(int amount) const {
    return gameData.researchPoints >= amount;
}

bool UserData::usePoint(int amount) {
    return Spend(*this, gameData.researchPoints, amount);
}

void UserData::addPoint(int amount) {
    Earn(*this, gameData.researchPoints, amount);
}
