#pragma once

#include <functional>
#include <list>

namespace engine {

// Calls functions at fixed intervals of frame time, each at most once in a frame.
class Scheduler {
public:
    using Callback = std::function<void(float seconds)>;

    void Schedule(const void* owner, float interval, Callback callback);
    // Not to be called from one of the owner's own callbacks.
    void Unschedule(const void* owner);
    void Update(float seconds);

private:
    struct Entry {
        const void* owner;
        float interval;
        float waited;
        Callback callback;
    };

    std::list<Entry> entries;
};

}  // namespace engine
