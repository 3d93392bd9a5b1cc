#pragma once

#include <cstdint>
#include <vector>

#include "framework/Enums.h"

// A bank of millisecond countdowns on the wall clock, polled once a frame.
class MultiTimer {
public:
    struct TimerData {
        void Init() { *this = {}; }

        bool running = false;
        float remaining = 0;
        int hours = 0;  // The time left as of the last Run, for showing.
        int minutes = 0;
        int seconds = 0;
        std::int64_t startTick = 0;  // When the current step began, on the wall clock.
        float elapsed = 0;
        float initial = 0;
    };

    void Init(int count);
    void Dispose();

    // Sets the time and leaves the countdown stopped.
    void Reset(AnyIndex index, float ms);
    void ResetSec(AnyIndex index, float value);
    void Start(AnyIndex index);
    void Start(AnyIndex index, std::int64_t nowMs);
    // Keeps the time left, for the next Start.
    void Stop(AnyIndex index);
    // True once, on the call at which the time has run out.
    bool Run(AnyIndex index);
    bool RunSec(AnyIndex index);

    static std::uint32_t GetTickCount();
    // The wall clock in full, which is what the progress keeps its moments on.
    static std::int64_t GetNowMs();
    // Whole seconds since the stamp; 0 for one from the future.
    static std::uint32_t GetLeaveSec(std::uint32_t stamp);
    // Whole seconds since a moment of the wall clock; 0 for one from the future.
    static std::int64_t GetLeaveSec(std::int64_t moment);
    // Whether the stamp was written while the clock was ahead of where it is now.
    static bool IsAhead(std::uint32_t stamp);

    TimerData& operator[](AnyIndex index) { return records[index.value]; }
    const TimerData& operator[](AnyIndex index) const { return records[index.value]; }

    std::vector<TimerData> records;
};
