/*
 * Counts seconds down, either by the clock with Run or by calls with RunSec, and stops itself when
 * the time is used up. Reset and ResetSec halt the timer, so Start has to follow them.
 */
#include "framework/HTimer.h"

#include <cmath>

#include "framework/Tick.h"

void HTimer::Reset(float seconds) {
    ResetSec(seconds);
    hundredths = 0;
}

void HTimer::ResetSec(float seconds) {
    running = false;
    remaining = seconds;
}

void HTimer::Start() {
    Start(GetTickCount());
}

void HTimer::Start(std::uint32_t tick) {
    running = true;
    startTick = tick;
}

void HTimer::Stop() {
    running = false;
}

bool HTimer::Run() {
    if (!running) return false;
    const std::uint32_t now = GetTickCount();
    elapsed = static_cast<float>(now - startTick) / kSecondMs;
    if (elapsed >= 1) {
        hundredths = 0;
        // A late call takes off all its whole seconds: after 2.4 s, remaining falls by 2.
        remaining -= std::trunc(elapsed);
        startTick = now;
    } else {
        hundredths = static_cast<int>(elapsed * 100);
    }
    if (remaining <= 0) Reset(0);
    return !running;
}

bool HTimer::RunSec() {
    if (!running) return false;
    remaining -= 1;
    // Zero still counts as running, so a timer set to 1 ends on the second call.
    if (remaining < 0) Reset(0);
    return !running;
}

std::uint32_t HTimer::GetTickCount() {
    return CurrentTick();
}

std::uint32_t HTimer::GetLeaveSec(std::uint32_t stamp) {
    return (GetTickCount() - stamp) / kSecondMs;
}

std::uint64_t HTimer::GetLeaveSec(std::int64_t moment) {
    return static_cast<std::uint64_t>(CurrentMs() - moment) / kSecondMs;
}
