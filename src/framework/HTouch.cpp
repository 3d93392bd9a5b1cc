/*
 * Samples the signed distance between touch points during a drag and, when it ends, turns their
 * mean into a starting speed. TouchSet opens the gesture, MoveSet takes a sample at every second
 * call, EndSet computes the speed, and MoveObject then wears it down frame by frame. A sample of
 * zero distance empties the list, so a finger that rests before lifting starts no fling.
 */
#include "framework/HTouch.h"

#include <algorithm>
#include <numeric>

#include "framework/Puzzle_Math.h"

namespace {

constexpr float kFlingBoost = 0.05F;
constexpr float kFriction = 0.1F;
constexpr float kRestSpeed = 10;

// The timer counts moves, so that every second one is sampled.
void CountMoves(HTimer& timer) {
    timer.ResetSec(1);
    timer.Start();
}

}  // namespace

void HTouch::Init() {
    *this = {};
}

void HTouch::Dispose() {
    samples = {};
    timer.reset();
}

void HTouch::TouchSet(engine::Point point) {
    Init();
    lastPoint = point;
    CountMoves(timer.emplace());
}

void HTouch::MoveSet(engine::Point point) {
    if (!timer) {
        TouchSet(point);
    } else if (timer->RunSec()) {
        CheckDistance(point);
        lastPoint = point;
        CountMoves(*timer);
    }
}

void HTouch::EndSet(engine::Point) {
    if (count > 0) {
        // The speed comes first, since Dispose wipes the samples.
        speed = GetSpeed();
        Dispose();
        count = 0;
        moving = speed != 0;
    }
}

bool HTouch::MoveObject() {
    if (moving) {
        speed -= speed * kFriction;
        // From 12 the calls give 10.8 and then 9.72, which is under the limit and becomes rest.
        if (std::abs(speed) < kRestSpeed) {
            speed = 0;
            moving = false;
        }
    }
    return moving;
}

void HTouch::CheckDistance(engine::Point point) {
    SetDistanceData(lastPoint.x > point.x ? -GetDistance(point) : GetDistance(point));
    // The fifth sample pushes out the oldest, so a drag averages at most four.
    if (count == std::ssize(samples)) ShiftDistanceData();
}

float HTouch::GetDistance(engine::Point point) const {
    return Puzzle_Math::Get_distance(lastPoint, point);
}

void HTouch::SetDistanceData(float distance) {
    if (distance == 0) {
        count = 0;
    } else if (count < std::ssize(samples)) {
        samples[count++] = distance;
    }
}

void HTouch::ShiftDistanceData() {
    std::shift_left(samples.begin(), samples.end(), 1);
    samples.back() = 0;
    count = std::max(count - 1, 0);
}

float HTouch::GetSpeed() const {
    if (count == 0) return 0;
    const float mean =
        std::accumulate(samples.begin(), samples.begin() + count, 0.0F) / static_cast<float>(count);
    return mean + mean * kFlingBoost;
}
