#pragma once

#include <cstdint>

#include "engine/Geometry.h"

namespace engine {

struct Touch {
    int id = 0;  // The first finger is 0.
    Point location{};
};

enum class TouchEvent : std::uint8_t { Began, Moved, Ended, Cancelled };

enum class KeyCode : std::uint8_t { None = 0, Back = 6 };

}  // namespace engine
