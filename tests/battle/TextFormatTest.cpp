/*
 * Checks that FormatText fills the placeholders that suit their arguments and leaves other text
 * untouched.
 */
#include <gtest/gtest.h>

#include "battle/TextFormat.h"

namespace {

TEST(TextFormat, FillsWhatItExpectsAndShowsAllElseAsItIsWritten) {
    EXPECT_EQ(FormatText("%s: %d, x%.2f, 5%%", {"Lv", -3, 1.5}), "Lv: -3, x1.50, 5%");
    EXPECT_EQ(FormatText("%n %999999d %d", {7}), "%n %999999d 7");
    EXPECT_EQ(FormatText("%s and %d", {1, 2}), "%s and 2");
    EXPECT_EQ(FormatText("%d %d 100%", {1}), "1 %d 100%");
    // The length is a minus sign, 309 digits, the point and nine decimals: 1 + 309 + 1 + 9 = 320.
    EXPECT_EQ(FormatText("%.9f", {-1.7e308}).size(), 320U);
}

}  // namespace
