/*
 * Passes the shell's life-cycle calls on to the Director and the State. OnLaunch has to come
 * first, since it runs the scene, and it returns false when that leaves the Director without a
 * layer. Going to the background stops the animation and the effects and then syncs progress;
 * coming back starts them again.
 */
#include "app/TankApplication.h"

#include "app/Game.h"
#include "app/State.h"
#include "engine/Director.h"

using engine::Director;

TankApplication::~TankApplication() {
    engine::CurrentPlatform().audio.End();
}

engine::ContextAttributes TankApplication::GetContextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool TankApplication::OnLaunch() {
    Director& director = Director::Current();
    if (director.viewTitle.empty()) director.viewTitle = "tank";
    director.frameInterval = Game::kFrameInterval;
    director.RunScene(Game::scene());
    wasInBackground = false;
    return director.layer() != nullptr;
}

void TankApplication::OnEnterBackground() {
    wasInBackground = true;
    State::GetState().PauseSet();
    Director& director = Director::Current();
    director.StopAnimation();
    director.Pause();
    director.platform.audio.PauseAllEffects();
    // Every change is saved as it happens, but an application in the background may never come back.
    State::GetState().SyncProgress();
}

void TankApplication::OnEnterForeground() {
    Director& director = Director::Current();
    director.StopAnimation();
    director.Resume();
    director.StartAnimation();
    director.platform.audio.ResumeAllEffects();
    if (wasInBackground) State::GetState().ResumeSet();
}

void TankApplication::OnTerminate() {
    // GetState makes a State on first use, so the layer is tested first: a launch that failed has
    // no game to save.
    if (Director::Current().layer()) State::GetState().SaveOnLeave();
}
