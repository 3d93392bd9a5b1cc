#pragma once

#include "engine/Platform.h"

namespace headless {

// A clock that moves only when it is told to.
class ManualClock : public engine::Clock {
public:
    static constexpr std::int64_t kDefaultStartMs = 1'700'000'000'000;

    explicit ManualClock(std::int64_t startMs = kDefaultStartMs) : nowMs(startMs) {}

    std::int64_t NowMs() const override { return nowMs; }

    void Advance(std::int64_t ms) { nowMs += ms; }
    // A thirtieth of a second: 100 ms in every three frames.
    void AdvanceFrame() {
        frameInThree = (frameInThree + 1) % 3;
        nowMs += frameInThree == 0 ? 34 : 33;
    }

    std::int64_t nowMs;

private:
    int frameInThree = 0;
};

}  // namespace headless
