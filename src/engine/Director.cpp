/*
 * Runs one scene at a time: each tick updates the scheduler, moves the particles and draws the
 * layer, while touches and keys go to that same layer. The newest Director is the current one,
 * through which CurrentPlatform finds its platform, so one must exist before that is called.
 */
#include "engine/Director.h"

#include <cassert>
#include <utility>

namespace engine {
namespace {

Director* current = nullptr;

}  // namespace

Platform& CurrentPlatform() {
    return Director::Current().platform;
}

Director::Director(const Platform& runOn) : platform(runOn) {
    current = this;
}

Director::~Director() {
    // The scene may still reach for the platform while it goes.
    scene.layer.reset();
    // A Director made later may have taken the place, and it keeps it.
    if (current == this) current = nullptr;
}

Director& Director::Current() {
    assert(current && "no Director is running");
    return *current;
}

void Director::RunScene(Scene next) {
    // The old layer is unscheduled while it still exists, as the assignment destroys it.
    scheduler.Unschedule(scene.layer.get());
    scene = std::move(next);
}

void Director::Tick() {
    if (!scene.layer || !animating || endAsked) return;
    // A paused scene is still drawn. Time moves in fixed steps of the frame interval, whatever the
    // frame really took.
    if (!paused) {
        scheduler.Update(frameInterval);
        if (movesParticles) scene.layer->AdvanceParticles(frameInterval);
    }
    platform.display.Draw(scene.layer->sprites(), scene.layer->color);
}

void Director::HandleTouches(TouchEvent event, std::span<const Touch> touches) {
    if (!TakesInput() || !scene.layer->touchEnabled) return;
    switch (event) {
        case TouchEvent::Began: return scene.layer->OnTouchesBegan(touches);
        case TouchEvent::Moved: return scene.layer->OnTouchesMoved(touches);
        case TouchEvent::Ended: return scene.layer->OnTouchesEnded(touches);
        case TouchEvent::Cancelled: return scene.layer->OnTouchesCancelled(touches);
    }
}

void Director::HandleTouch(TouchEvent event, Point location, int id) {
    const Touch touch{id, location};
    HandleTouches(event, {&touch, 1});
}

void Director::HandleKeyReleased(KeyCode key) {
    if (TakesInput() && scene.layer->keypadEnabled) scene.layer->OnKeyReleased(key);
}

}  // namespace engine
