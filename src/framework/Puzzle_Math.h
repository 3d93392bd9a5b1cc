/*
 * Measures the straight-line distance between points: (0, 0) to (3, 4) gives 5.
 */
#pragma once

#include <cmath>

#include "engine/Geometry.h"

class Puzzle_Math {
public:
    static float Get_distance(engine::Point a, engine::Point b) {
        const engine::Point d = b - a;
        return std::sqrt(d.x * d.x + d.y * d.y);
    }
};
