#pragma once

#include <array>
#include <optional>

#include "engine/Geometry.h"
#include "framework/HTimer.h"

// Follows a sideways drag and turns its end into a fling that slows down.
class HTouch {
public:
    void Init();
    void Dispose();

    void TouchSet(engine::Point point);
    void MoveSet(engine::Point point);
    void EndSet(engine::Point point);
    // Once a frame; false when the fling has come to rest.
    bool MoveObject();

    void CheckDistance(engine::Point point);
    float GetDistance(engine::Point point) const;
    void SetDistanceData(float distance);
    void ShiftDistanceData();
    float GetSpeed() const;

    engine::Point lastPoint{};
    std::optional<HTimer> timer;  // Present during a gesture.
    std::array<float, 5> samples{};
    int count = 0;
    float speed = 0;  // Negative is leftward.
    bool moving = false;
};
