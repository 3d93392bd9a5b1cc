/*
 * Passes the engine's events on to State: ticks go to Main_Thread, the first finger to Touch and
 * the Back key to KeyBackClick. Init must have run before any of these arrive, since it fetches
 * the state that the handlers use without a check, and opens the logo screen.
 */
#include "app/Game.h"

#include <algorithm>

#include "app/State.h"
#include "engine/Director.h"

namespace {

constexpr int kFirstFinger = 0;

const engine::Touch* FirstFinger(std::span<const engine::Touch> touches) {
    // Other fingers are ignored, and an event without finger 0 changes nothing.
    const auto found = std::ranges::find(touches, kFirstFinger, &engine::Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

}  // namespace

engine::Scene Game::scene() {
    return {create()};
}

std::unique_ptr<Game> Game::create() {
    auto game = std::make_unique<Game>();
    return game->Init() ? std::move(game) : nullptr;
}

Game& Game::getInstance() {
    static Game instance;
    return instance;
}

Game::~Game() {
    // Only Initialize sets state, so a Game that never ran Init leaves the shared State alone.
    if (state) State::ReleaseState();
}

bool Game::Init() {
    if (!ColorLayer::Init()) return false;
    color = {255, 255, 255, 255};
    touchEnabled = true;
    keypadEnabled = true;
    Initialize();
    // The ticks are scheduled after Initialize because MainThread needs state.
    engine::Director::Current().scheduler.Schedule(this, kFrameInterval,
                                                   [this](float seconds) { MainThread(seconds); });
    return true;
}

void Game::Initialize() {
    state = &State::GetState();
    state->Initialize(ScreenId::Logo, this);
}

void Game::MainThread(float) {
    state->Main_Thread();
}

void Game::OnTouchesBegan(std::span<const engine::Touch> touches) {
    if (const engine::Touch* touch = FirstFinger(touches)) {
        touchPos = touchPrev = touch->location;
        state->Touch(touch->id, touchPos, TouchPhase::Down);
    }
}

// A move carries the location of the event before it.
void Game::OnTouchesMoved(std::span<const engine::Touch> touches) {
    if (const engine::Touch* touch = FirstFinger(touches)) {
        // Down at 10, moves to 14 and 20, then up at 21 reach State as 10, 10, 14 and 21.
        touchPos = touchPrev;
        state->Touch(touch->id, touchPos, TouchPhase::Move);
        touchPrev = touch->location;
    }
}

void Game::OnTouchesEnded(std::span<const engine::Touch> touches) {
    if (const engine::Touch* touch = FirstFinger(touches)) {
        touchPos = touch->location;
        state->Touch(touch->id, touchPos, TouchPhase::Up);
        touchPos = touchPrev = {};
    }
}

void Game::OnKeyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::Back) state->KeyBackClick();
}

void Game::menuCloseCallback() {
    engine::Director::Current().End();
}
