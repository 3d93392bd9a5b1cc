/*
 * Small value types for places, areas and colours, with constexpr arithmetic and no checks: a
 * negative size is kept as it is given.
 */
#pragma once

#include <cstdint>

namespace engine {

// Window pixels, with the origin at the top left and y growing downward.
struct Point {
    float x = 0;
    float y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, float k) { return {p.x * k, p.y * k}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    float width = 0;
    float height = 0;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // A centre of (100, 50) and a size of 40 by 20 give x 80 and y 40, so the far edges lie at 120
    // and 60.
    static constexpr Rect Around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    // The edges count as inside.
    constexpr bool Contains(Point p) const {
        // Two rectangles that share an edge both contain it. With a negative width or height no
        // point is inside.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

inline constexpr int kOpaque = 255;

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = kOpaque;

    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace engine
