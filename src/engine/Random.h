#pragma once

#include <cstdint>

namespace engine {

// The 48-bit linear congruential generator of POSIX, written out so that every system rolls alike.
class Random48 {
public:
    constexpr explicit Random48(std::uint32_t seed = 0) : state(std::uint64_t{seed} << 16 | 0x330E) {}

    // From 0 to 2^31 - 1.
    constexpr std::int32_t Next() {
        state = (state * 0x5DEECE66D + 0xB) & 0xFFFF'FFFF'FFFF;
        return static_cast<std::int32_t>(state >> 17);
    }

private:
    std::uint64_t state;
};

void SeedRandom(std::int64_t seconds);

// The game's next roll, from 0 to n - 1. For n of 0 or less it is 0, and nothing is rolled.
int Random(int n);

// One roll, which comes true so many times in a hundred.
inline bool RollPercent(int percent) {
    return Random(100) < percent;
}

}  // namespace engine
