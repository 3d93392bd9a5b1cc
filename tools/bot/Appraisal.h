#pragma once

#include <optional>

#include "bot/Item.h"

namespace bot {

// What things are worth to a player who reads the panels: he knows attack, rate of fire and his labs, and
// leaves criticals and passives to luck. The game's own formulas are not asked, as some of them roll dice.
class Appraisal {
public:
    struct Plan {
        PerItem<int> levels{};
        double gain = 0;  // As a share of the present damage a second.
    };

    Appraisal(const UserData& userData, int tapsPerSecond);

    // The levels that the gold leads to when it always goes to the best purchase for its price. The plan ends
    // where that one has to be saved up for.
    Plan PlanPurchases() const;
    // What a boss would take within its time, with the skills that are ready.
    double DamageToBoss() const;
    bool OneTapKills() const;

private:
    struct Gun {
        double factor = 0;  // From the attack in its table to that of a hit.
        double shotsPerSecond = 0;
    };

    Gun GunOf(Item item) const;
    double Attack(Item item, int level) const { return item.Levels(data)[level].value; }
    double HqDamagePerSecond() const;
    // Both in damage a second, or in what comes to the same.
    double Worth(Item item, int level) const;
    double SkillWorth(int skill, double effect) const;
    double Merit(Item item, int level) const;

    const UserData& data;
    int taps;
    PerItem<Gun> guns{};
};

// The place in the lab list of the best research for its price that the points pay for.
std::optional<int> BestResearch(const UserData& data);

}  // namespace bot
