// Dragging, flinging and springing back, for the tab list and the tank book alike. Positions are window
// pixels.
#pragma once

#include "engine/Geometry.h"

// The finger's hold on a list.
struct ListDrag {
    bool dragStarted = false;  // The touch has moved.
    bool dragging = false;     // It has moved far enough to scroll, so the buttons under it are ignored.
    engine::Point dragStart{};
    engine::Point dragDelta{};
    float dragStartPos = 0;  // Where the list stood when the drag began.

    // Follows the finger. True when it is more than `threshold` from where the drag began.
    bool Move(engine::Point point, float listPos, float threshold);
    // Where the finger wants the list.
    float DraggedPos() const { return dragStartPos + dragDelta.y; }
    void End() { *this = {}; }
};

// Moves one list's position. It borrows the list's fields and is made afresh for each step.
struct Scroller {
    float& y;
    float& target;
    float lower;   // The smallest y at rest.
    float upper;   // The largest.
    float margin;  // How far past those the list can be pulled.
    float speed;   // Per frame.

    // Aims at a dragged position. True when the margin held it back.
    bool Pull(float position) const;
    // One frame under the finger.
    void Chase() const;
    // Throws the list `factor` times as far as it still had to go.
    void Fling(int factor) const;
    // One frame towards the target, which gives way at the margin. True when the margin was hit.
    bool Glide() const;
    // One frame back towards the bounds.
    void SpringBack() const;

    bool AtTarget() const { return y == target; }
};
