#pragma once

#include "engine/Application.h"

// The game as a shell sees it. Make a Director, then this, and call OnLaunch; State::GetState then shows the
// running game.
class TankApplication : public engine::Application {
public:
    ~TankApplication() override;

    engine::ContextAttributes GetContextAttributes() const override;
    bool OnLaunch() override;
    void OnEnterBackground() override;
    void OnEnterForeground() override;
    void OnTerminate() override;

private:
    bool wasInBackground = false;
};
