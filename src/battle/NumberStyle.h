#pragma once

#include "engine/Geometry.h"

enum class NumberFont { Size24, Size30, Size34, Damage, Critical };

// The s exists in the smallest font only, the plus in Size30 only.
enum class NumberDecoration { None, Seconds, Plus };

// Left puts the centre of the first glyph on the point, Right that of the last.
enum class NumberAlign { Left = -1, Centre, Right };

enum class TimeNumberMode { Seconds, MinutesSeconds, HoursMinutesSeconds };

struct NumberStyle {
    NumberFont font = NumberFont::Size30;
    NumberDecoration decoration = NumberDecoration::None;
    NumberAlign align = NumberAlign::Centre;
    int opacity = engine::kOpaque;
    float k = 1;
};
