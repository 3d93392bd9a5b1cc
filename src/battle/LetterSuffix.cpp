/*
 * Divides by 1000 until the value is below a million, leaving the digits for mantissa and
 * decimals, and counts the steps to find the letters.
 */
#include "battle/LetterSuffix.h"

#include <cmath>
#include <limits>

LetterSuffix::LetterSuffix(double value) {
    constexpr int kLetters = 26;
    value = std::fmin(std::fmax(value, kFirstSuffixedValue), std::numeric_limits<double>::max());
    int steps = 0;
    for (; value >= 1'000'000; ++steps) {
        value /= 1000;
    }
    const int digits = static_cast<int>(value);
    mantissa = digits / 1000;
    decimals = digits % 1000 / 10;
    // Step 25 gives 26, which is z; step 26 gives 1 and 1, which is aa.
    firstLetter = steps < kLetters ? steps + 1 : steps / kLetters;
    secondLetter = steps < kLetters ? 0 : steps % kLetters + 1;
}
