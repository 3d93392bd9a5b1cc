/*
 * Runs the game on a clock, files and scripted answers that outlive it. Launch builds a Process on
 * the owner's members and Kill destroys it; in between, frames, touches and the back key go to the
 * host first and then to the director.
 */
#include "replay/HeadlessGame.h"

#include <SDL_image.h>

#include "app/State.h"

namespace headless {

// The host must be built before the director, which is given a reference to it; the order of the
// members in Process sees to that.
HeadlessGame::Process::Process(HeadlessGame& game)
    : host(game.files, game.clock, game.rasteriser,
           {game.options.windowSize, game.options.language, game.options.pictures}, game.script),
      director({game.display, game.options.audio != nullptr ? *game.options.audio : game.silence, game.clock,
                game.files, host, game.options.windowSize, game.options.language}) {
    director.movesParticles = game.options.particles;
}

HeadlessGame::HeadlessGame(engine::Files& gameFiles, const GameOptions& chosen)
    : files(gameFiles),
      options(chosen),
      clock(chosen.clockMs),
      rasteriser(gameFiles),
      display(chosen.windowSize, chosen.pictures) {
    // Set before Launch, so that it already holds for the host calls made while the game starts.
    script.recording = options.recordCalls;
    Launch();
}

void HeadlessGame::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        clock.AdvanceFrame();
        // The clock moves even after the end, so 30 frames are 1000 ms whether or not the game
        // still runs. Checked on each turn, since a tick may end the game.
        if (Ended()) continue;
        process->host.Tick();
        process->director.Tick();
    }
}

void HeadlessGame::Touch(engine::TouchEvent event, engine::Point point) {
    if (!Ended() && !process->host.TakeTouch(event, point)) process->director.HandleTouch(event, point);
}

void HeadlessGame::Tap(engine::Point point) {
    Touch(engine::TouchEvent::Began, point);
    Touch(engine::TouchEvent::Ended, point);
}

void HeadlessGame::Back() {
    if (!Ended() && !process->host.TakeBackKey()) process->director.HandleKeyReleased(engine::KeyCode::Back);
}

void HeadlessGame::Kill() {
    process.reset();
    display.sprites.clear();
}

void HeadlessGame::Close() {
    // A player who has quit counts as ended, so OnTerminate is not called then.
    if (!Ended()) process->application.OnTerminate();
    Kill();
}

void HeadlessGame::Launch() {
    Kill();
    process.emplace(*this);
    if (!process->application.OnLaunch()) throw std::runtime_error("the game could not start");
}

void HeadlessGame::Answer(std::string_view method, std::optional<std::int32_t> number) {
    if (number) {
        script.answers[std::string(method)] = *number;
    } else {
        script.answers.erase(std::string(method));
    }
}

State& HeadlessGame::GetState() {
    // After the player quits the process still exists, so the state can be read until Kill.
    if (!process) throw std::logic_error("the game is not running");
    return State::GetState();
}

UserData& HeadlessGame::GetUserData() {
    return GetState().GetUserData();
}

PlayTank* HeadlessGame::GetBattle() {
    return process ? GetState().GetBattle() : nullptr;
}

void HeadlessGame::Shot(const std::filesystem::path& file) {
    const auto card = process ? process->host.CardSprites(display) : std::vector<engine::Sprite>{};
    if (IMG_SavePNG(display.Render(card).get(), file.c_str()) != 0) {
        throw desktop::SdlError("cannot write " + file.string());
    }
}

}  // namespace headless
