#include "framework/MultiTimer.h"

#include <algorithm>

#include "framework/Tick.h"

namespace {

// Time is taken off in steps of at least this many milliseconds.
constexpr float kShortestStep = 100;

void SplitForDisplay(MultiTimer::TimerData& timer) {
    constexpr float kLongestShown = 1e12F;
    const auto ms = static_cast<std::int64_t>(std::min(kLongestShown, timer.remaining));
    timer.hours = static_cast<int>(ms / kHourMs);
    timer.minutes = static_cast<int>(ms % kHourMs / kMinuteMs);
    timer.seconds = static_cast<int>(ms % kMinuteMs / kSecondMs);
}

// A stamp above the tick is either from the future or from before the tick wrapped: whichever is nearer.
bool IsAheadOf(std::uint32_t now, std::uint32_t stamp) {
    return now < stamp && static_cast<std::int32_t>(now - stamp) < 0;
}

}  // namespace

void MultiTimer::Init(int count) {
    records.assign(count, {});
}

void MultiTimer::Dispose() {
    records.clear();
}

void MultiTimer::Reset(AnyIndex index, float ms) {
    TimerData& timer = (*this)[index];
    timer.running = false;
    timer.remaining = timer.initial = ms;
}

void MultiTimer::ResetSec(AnyIndex index, float value) {
    Reset(index, value);
}

void MultiTimer::Start(AnyIndex index) {
    Start(index, GetNowMs());
}

void MultiTimer::Start(AnyIndex index, std::int64_t nowMs) {
    TimerData& timer = (*this)[index];
    timer.running = true;
    timer.startTick = nowMs;
}

void MultiTimer::Stop(AnyIndex index) {
    (*this)[index].running = false;
}

bool MultiTimer::Run(AnyIndex index) {
    TimerData& timer = (*this)[index];
    if (!timer.running) return false;
    // On the full clock, so that an absence of any length counts as what it was.
    const std::int64_t now = GetNowMs();
    if (now < timer.startTick) {
        // The clock was set back, which must not cost the player a running boost.
        timer.startTick = now;
    }
    timer.elapsed = static_cast<float>(now - timer.startTick);
    if (timer.elapsed >= kShortestStep) {
        timer.remaining -= timer.elapsed;
        timer.startTick = now;
    }
    const bool ended = timer.remaining <= 0;
    if (ended) Reset(index, 0);
    SplitForDisplay(timer);
    return ended;
}

bool MultiTimer::RunSec(AnyIndex index) {
    TimerData& timer = (*this)[index];
    if (!timer.running) return false;
    timer.remaining -= kSecondMs;
    const bool ended = timer.remaining < 0;
    if (ended) Reset(index, 0);
    return ended;
}

std::uint32_t MultiTimer::GetTickCount() {
    return CurrentTick();
}

std::int64_t MultiTimer::GetNowMs() {
    return CurrentMs();
}

std::uint32_t MultiTimer::GetLeaveSec(std::uint32_t stamp) {
    const std::uint32_t now = GetTickCount();
    return IsAheadOf(now, stamp) ? 0 : (now - stamp) / kSecondMs;
}

std::int64_t MultiTimer::GetLeaveSec(std::int64_t moment) {
    return std::max<std::int64_t>(GetNowMs() - moment, 0) / kSecondMs;
}

bool MultiTimer::IsAhead(std::uint32_t stamp) {
    return IsAheadOf(GetTickCount(), stamp);
}
