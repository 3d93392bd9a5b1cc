/*
 * Adds up frame time per entry and calls back once the interval is reached.
 */
#include "engine/Scheduler.h"

#include <utility>

namespace engine {

void Scheduler::Schedule(const void* owner, float interval, Callback callback) {
    entries.push_back({owner, interval, 0, std::move(callback)});
}

void Scheduler::Unschedule(const void* owner) {
    entries.remove_if([owner](const Entry& entry) { return entry.owner == owner; });
}

void Scheduler::Update(float seconds) {
    for (Entry& entry : entries) {
        entry.waited += seconds;
        // The callback receives the whole wait, and the surplus is not carried over: an interval
        // of 0.5 reached at 0.6 passes 0.6 and restarts from 0.
        if (entry.waited >= entry.interval) entry.callback(std::exchange(entry.waited, 0.0F));
    }
}

}  // namespace engine
