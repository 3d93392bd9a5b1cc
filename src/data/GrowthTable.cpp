/*
 * Turns growth text into tables indexed by level, and answers what levels cost. ParseGrowthFile
 * cuts the text tag by tag and ParseRow reads one tag; AffordableLevel and SumLevels walk the
 * finished rows. SumLevels indexes without a bounds check, so its callers keep both ends within
 * the table.
 */
#include "data/GrowthTable.h"

#include <algorithm>

namespace {

// The text between the next < and >, skipping what comes before it.
std::string_view CutTag(std::string_view& text) {
    // A < at the very front is skipped and the cut falls at the second one, which is how one call
    // can swallow two tags.
    CutToken(text, '<');
    return CutToken(text, '>');
}

GrowthRow ParseRow(std::string_view tag, const GrowthKeys& keys) {
    GrowthRow row;
    const On value{keys.atkKey, [&](auto text) {
                       row.value = keys.readValue(text);
                       row.hasValue = true;
                   }};
    const On crit{keys.crtKey, [&](auto text) {
                      row.crit = ToInt(text);
                      row.hasCrit = true;
                  }};
    const On price{keys.priceKey, [&](auto text) { row.price = ToDouble(text); }};

    QuoteScanner scanner(tag);
    while (scanner.Next()) {
        if (scanner.Take(value) || (!keys.crtKey.empty() && scanner.Take(crit))) continue;
        // The price ends the row: attributes written after it are not read.
        if (scanner.Take(price)) break;
    }
    return row;
}

bool IsBlank(const GrowthRow& row) {
    return !row.hasValue && !row.hasCrit && row.price == 0;
}

}  // namespace

GrowthTable ParseGrowthFile(std::string_view text, const GrowthKeys& keys, int cap) {
    // The first cut takes the declaration and the root tag together.
    CutTag(text);

    GrowthTable table(1);
    table.reserve(cap + 1);
    while (std::ssize(table) <= cap && !text.empty()) {
        table.push_back(ParseRow(CutTag(text), keys));
    }
    // The closing tag of a short file is no level.
    while (!table.empty() && IsBlank(table.back())) {
        // When nothing was read, row 0 goes as well, and TopLevel becomes -1.
        table.pop_back();
    }
    return table;
}

int AffordableLevel(const GrowthTable& table, int level, int cap, double gold) {
    const int last = std::min(cap, TopLevel(table));
    for (int next = level + 1; next <= last; ++next) {
        // With prices 10, 20 and 40 from level 0, 35 gold falls to 25, then to 5, and the answer
        // is level 2.
        if (gold < table[next].price) return next - 1;
        gold -= table[next].price;
    }
    // This holds even where the table ends sooner; Ladder::Fill clamps the result to TopLevel.
    return cap;
}

GrowthRow SumLevels(const GrowthTable& table, int first, int last) {
    GrowthRow sum;
    for (int level = first; level <= last; ++level) {
        sum.price += table[level].price;
    }
    // The highest level that gives a value decides it. The critical is sought separately, since
    // the two may come from different rows.
    for (int level = last; level >= first && !sum.hasValue; --level) {
        sum.value = table[level].value;
        sum.hasValue = table[level].hasValue;
    }
    for (int level = last; level >= first && !sum.hasCrit; --level) {
        sum.crit = table[level].crit;
        sum.hasCrit = table[level].hasCrit;
    }
    return sum;
}
