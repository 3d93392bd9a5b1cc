/*
 * Gives HQ units, skills and tank slots one common index, so that plans, merits and records can be
 * flat arrays over everything gold buys. An Item holds just that index and finds its state, price
 * table and tab row in the data passed to it.
 */
#pragma once

#include <array>
#include <string>

#include "battle/panels/PanelState.h"
#include "data/UserData.h"

namespace bot {

// All that gold buys, in the order of the two tabs' rows: the HQ's units, its skills, then the tank slots.
struct Item {
    static constexpr int kFirstSkill = kHqCount;
    static constexpr int kFirstSlot = kFirstSkill + kSkillCount;
    static constexpr int kCount = kFirstSlot + kSlotCount;

    bool IsHqUnit() const { return index < kFirstSkill; }
    bool IsTank() const { return index >= kFirstSlot; }
    bool IsSkill() const { return !IsHqUnit() && !IsTank(); }
    // Among its own kind.
    int Number() const { return index - (IsTank() ? kFirstSlot : IsSkill() ? kFirstSkill : 0); }

    MenuTab Tab() const { return IsTank() ? MenuTab::Tank : MenuTab::Hq; }
    // Skills follow the units in the HQ tab, so their index is already the row; tank slots start
    // again at 0.
    int Row() const { return IsTank() ? Number() : index; }

    std::string Name() const {
        return (IsTank() ? "tank slot " : IsSkill() ? "skill " : "HQ unit ") + std::to_string(Number() + 1);
    }

    const Upgradable& In(const UserData& data) const {
        if (IsHqUnit()) return data.hqData[Number()];
        if (IsSkill()) return data.skillData[Number()];
        return data.heroData[Number()];
    }

    const GrowthTable& Levels(const UserData& data) const {
        if (IsSkill()) return data.skillGrowthRows[Number()];
        // This table has the HQ units first and the tank slots behind them.
        return data.growthRows[IsTank() ? kHqCount + Number() : Number()];
    }

    int UnlockStage(const UserData& data) const {
        if (IsHqUnit()) return data.hqReadData[Number()].unlock;
        return IsSkill() ? data.skillReadData[Number()].unlock : data.TankOf(Number()).unlock;
    }

    int index = 0;
};

// Each item stands at its own index, which lets kItems be looked up by index elsewhere.
inline constexpr std::array<Item, Item::kCount> kItems = [] {
    std::array<Item, Item::kCount> items;
    for (int index = 0; index < Item::kCount; ++index) {
        items[index].index = index;
    }
    return items;
}();

// Indexed by Item::index.
template <typename T>
using PerItem = std::array<T, Item::kCount>;

}  // namespace bot
