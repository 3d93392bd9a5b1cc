#pragma once

#include <span>
#include <string>

#include "engine/ColorLayer.h"
#include "engine/Platform.h"
#include "engine/Scheduler.h"

namespace engine {

// Runs one scene on one platform. The shell owns the pace: it calls Tick every `frameInterval` seconds and
// hands in events between two ticks. A Director is the current one for as long as it lives.
class Director {
public:
    explicit Director(const Platform& runOn);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    static Director& Current();

    void RunScene(Scene next);
    // Null until a scene runs.
    ColorLayer* layer() const { return scene.layer.get(); }

    // One frame: the scheduled calls, the particles, then the picture.
    void Tick();
    void HandleTouches(TouchEvent event, std::span<const Touch> touches);
    void HandleTouch(TouchEvent event, Point location, int id = 0);
    void HandleKeyReleased(KeyCode key);

    // A paused scene is still shown but stands still; without animation a tick does nothing at all.
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    void StopAnimation() { animating = false; }
    void StartAnimation() { animating = true; }

    // Asks the shell to end the application. No tick or event reaches the scene afterwards.
    void End() { endAsked = true; }
    bool ended() const { return endAsked; }

    Platform platform;
    Scheduler scheduler;
    std::string viewTitle;
    float frameInterval = 1.0F / 60;
    // The game never looks at its particles, so a run that nobody watches may leave them standing.
    bool movesParticles = true;

private:
    bool TakesInput() const { return scene.layer && !paused && !endAsked; }

    Scene scene;
    bool paused = false;
    bool animating = true;
    bool endAsked = false;
};

}  // namespace engine
