#pragma once

#include <benchmark/benchmark.h>

#include "rig/BattleRig.h"

inline constexpr int kFramesPerSecond = 30;
inline constexpr int kFramesPerTap = 3;

// The progress that a BattleScene starts from.
void SetHeaviestBattle(UserData& data);

// The heaviest battle there is: five HQ units, eight tanks, both boosts, a gold rush that never ends, ten
// taps a second, and enemies that fall every second or so.
class BattleScene : public BattleRig {
public:
    explicit BattleScene(const Preparation& prepare = {});

    // Keeps the fight going; call it before each frame.
    void Feed();
    // Times Update and the building of the sprite list, frame by frame, and reports the median, the 99th
    // percentile, and the heap allocations of the frames that rendered no text and saved nothing.
    void MeasureFrames(benchmark::State& state);

private:
    int frame = 0;
};
