#pragma once

#include "engine/Geometry.h"

// Turns an anchor of the window and an offset in design units into window pixels. The picture is designed for
// 1080 x 1920; both axes scale with the width alone, and y grows downward.
struct Layout {
    float screenW = 0;
    float screenH = 0;
    float scale = 1;

    constexpr engine::Point Offset(float dx, float dy) const { return {dx * scale, dy * scale}; }

    constexpr engine::Point TopLeft(float dx, float dy) const { return From(0, 0, dx, dy); }
    constexpr engine::Point Top(float dx, float dy) const { return From(screenW / 2, 0, dx, dy); }
    constexpr engine::Point TopRight(float dx, float dy) const { return From(screenW, 0, dx, dy); }
    constexpr engine::Point Centre(float dx, float dy) const {
        return From(screenW / 2, screenH / 2, dx, dy);
    }
    constexpr engine::Point Right(float dx, float dy) const { return From(screenW, screenH / 2, dx, dy); }
    constexpr engine::Point BottomLeft(float dx, float dy) const { return From(0, screenH, dx, dy); }
    constexpr engine::Point Bottom(float dx, float dy) const { return From(screenW / 2, screenH, dx, dy); }
    constexpr engine::Point BottomRight(float dx, float dy) const { return From(screenW, screenH, dx, dy); }

private:
    constexpr engine::Point From(float x, float y, float dx, float dy) const {
        return engine::Point{x, y} + Offset(dx, dy);
    }
};
