#pragma once

// A value of 1000 or more, as it is shown: 12,345,678 is 12.34b. Each letter stands for a power of 1000, and
// after z come aa, ab and so on. Digits are cut off, never rounded.
struct LetterSuffix {
    // What is too large for a double shows as the largest that there is.
    explicit LetterSuffix(double value);

    int mantissa = 0;  // 1 to 999.
    int decimals = 0;  // 0 to 99.
    // Places in the alphabet, with a as 1. The second is 0 while one letter is enough.
    int firstLetter = 0;
    int secondLetter = 0;
};

inline constexpr double kFirstSuffixedValue = 1000;
