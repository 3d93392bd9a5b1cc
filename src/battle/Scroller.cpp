/*
 * Steps list positions frame by frame: a drag or a fling sets the target, Chase and Glide move y
 * towards it, and SpringBack returns y to its bounds.
 */
#include "battle/Scroller.h"

#include <algorithm>
#include <cmath>

namespace {

float Approach(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

// Unlike std::clamp it bears a list that is shorter than its window, whose bounds have crossed.
float Limit(float value, float lowest, float highest) {
    return std::min(std::max(value, lowest), highest);
}

}  // namespace

bool ListDrag::Move(engine::Point point, float listPos, float threshold) {
    if (!dragStarted) {
        dragStarted = true;
        dragStart = point;
        dragStartPos = listPos;
    }
    dragDelta = point - dragStart;
    if (std::abs(dragDelta.y) <= threshold) return false;
    dragging = true;
    return true;
}

bool Scroller::Pull(float position) const {
    target = Limit(position, lower - margin, upper + margin);
    return target != position;
}

void Scroller::Chase() const {
    y = Approach(y, target, speed);
}

void Scroller::Fling(int factor) const {
    // The target may lie one pixel past the margin, so that Glide runs into the margin and reports
    // it.
    target = Limit(y + (target - y) * static_cast<float>(factor), lower - margin - 1, upper + margin + 1);
}

bool Scroller::Glide() const {
    if (AtTarget()) return false;
    const bool down = target > y;
    const float stepped = y + (down ? speed : -speed);
    y = down ? std::min(stepped, upper + margin) : std::max(stepped, lower - margin);
    // The overshoot comes off the target: from y 95 at speed 10 with the limit at 100, a target of
    // 130 falls to 125 and y stops at 100.
    target -= stepped - y;
    const bool hitMargin = y != stepped;
    if (down ? y >= target : y <= target) y = target;
    return hitMargin;
}

void Scroller::SpringBack() const {
    y = target = Approach(y, Limit(y, lower, upper), speed);
}
