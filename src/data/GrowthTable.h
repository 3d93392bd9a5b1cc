// What each level of an HQ unit, a skill or a tank is worth and costs.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The attribute names of one unit's values. Skills have no critical key.
struct GrowthKeys {
    std::string value;
    std::string crit;
    std::string price;
};

// Reads one table for each set of keys from a growth file, up to level `cap`.
std::vector<GrowthTable> ParseGrowthFile(std::string_view text, std::span<const GrowthKeys> keys, int cap);

// The highest level, from `level` up to `cap`, that the gold pays for.
int AffordableLevel(const GrowthTable& table, int level, int cap, double gold);
