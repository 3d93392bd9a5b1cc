#pragma once

#include <cstdint>

#include "engine/Platform.h"

inline constexpr int kSecondMs = 1000;
inline constexpr int kMinuteMs = 60 * kSecondMs;
inline constexpr int kHourMs = 60 * kMinuteMs;
inline constexpr int kDayMs = 24 * kHourMs;

// Wall-clock milliseconds since 1970. Time is measured on this clock; it does not wrap.
inline std::int64_t CurrentMs() {
    return engine::CurrentPlatform().clock.NowMs();
}

// The low 32 bits of the wall clock, which wrap every 49.7 days, so ticks are only ever subtracted. The
// progress file keeps its time stamps in this form.
inline std::uint32_t CurrentTick() {
    return static_cast<std::uint32_t>(CurrentMs());
}
