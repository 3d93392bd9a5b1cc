#pragma once

#include <cstdint>

#include "engine/Platform.h"

inline constexpr int kSecondMs = 1000;
inline constexpr int kMinuteMs = 60 * kSecondMs;
inline constexpr int kHourMs = 60 * kMinuteMs;
inline constexpr int kDayMs = 24 * kHourMs;

// Wall-clock milliseconds in 32 bits. It wraps every 49.7 days, so ticks are only ever subtracted.
inline std::uint32_t CurrentTick() {
    return static_cast<std::uint32_t>(engine::CurrentPlatform().clock.NowMs());
}
