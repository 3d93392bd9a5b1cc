#pragma once

#include <memory>

#include "engine/ColorLayer.h"

class State;

// The scene's one layer: it runs the main loop, and turns the engine's events into the game's input.
class Game : public engine::ColorLayer {
public:
    static constexpr float kFrameInterval = 1.0F / 30;

    static engine::Scene scene();
    // Null when the layer cannot be initialised.
    static std::unique_ptr<Game> create();
    static Game& getInstance();

    // Takes the State along without saving anything, as the end of the process would.
    ~Game() override;

    bool Init() override;
    void OnTouchesBegan(std::span<const engine::Touch> touches) override;
    void OnTouchesMoved(std::span<const engine::Touch> touches) override;
    void OnTouchesEnded(std::span<const engine::Touch> touches) override;
    void OnKeyReleased(engine::KeyCode key) override;

    void Initialize();
    void MainThread(float seconds);
    void menuCloseCallback();

private:
    State* state = nullptr;
    engine::Point touchPos{};
    engine::Point touchPrev{};
};
