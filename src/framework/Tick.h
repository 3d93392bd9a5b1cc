#pragma once

#include <cstdint>

#include "engine/Platform.h"

// Wall-clock milliseconds in 32 bits. It wraps every 49.7 days, so ticks are only ever subtracted.
inline std::uint32_t CurrentTick() {
    return static_cast<std::uint32_t>(engine::CurrentPlatform().clock.NowMs());
}
