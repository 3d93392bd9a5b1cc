#pragma once

#include <cstdint>

// One countdown on the wall clock, in seconds.
class HTimer {
public:
    void Reset(float seconds);
    void ResetSec(float seconds);
    void Start();
    void Start(std::uint32_t tick);
    void Stop();
    // True once, on the call at which the time has run out.
    bool Run();
    // Counts calls instead of time.
    bool RunSec();

    static std::uint32_t GetTickCount();
    // Whole seconds since the stamp. One from the future counts as very old.
    static std::uint32_t GetLeaveSec(std::uint32_t stamp);
    // The same for a moment of the full wall clock.
    static std::uint64_t GetLeaveSec(std::int64_t moment);

    bool running = false;
    float remaining = 0;
    int hundredths = 0;
    std::uint32_t startTick = 0;
    float elapsed = 0;
};
