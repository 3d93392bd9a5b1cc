// What each level of an HQ unit, a skill or a tank is worth and costs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/QuoteScanner.h"

// A value that the row does not give leaves the one before it in force; a missing price is free.
struct GrowthRow {
    double value = 0;  // Attack, or a skill's effect.
    double price = 0;
    int crit = 0;
    bool hasValue = false;
    bool hasCrit = false;
};

// Indexed by level, so row 0 is empty. It ends with the last row that the file gave.
using GrowthTable = std::vector<GrowthRow>;

// The attribute names of one unit's values. A skill has its effect in place of an attack, and no critical.
struct GrowthKeys {
    std::string atkKey;
    std::string crtKey;
    std::string priceKey;
    double (*readValue)(std::string_view text) = ToDouble;
};

// Reads one unit's levels, up to `cap`, from a growth file: each tag inside the root is a level.
GrowthTable ParseGrowthFile(std::string_view text, const GrowthKeys& keys, int cap);

inline int TopLevel(const GrowthTable& table) {
    return static_cast<int>(table.size()) - 1;
}

// The highest level, from `level` up to `cap`, that the gold pays for.
int AffordableLevel(const GrowthTable& table, int level, int cap, double gold);

// What buying the levels from `first` to `last` of the table costs, and the values that it leads to.
GrowthRow SumLevels(const GrowthTable& table, int first, int last);
