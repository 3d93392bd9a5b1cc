#pragma once

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "app/TankApplication.h"
#include "engine/Director.h"
#include "headless/ManualClock.h"
#include "headless/SilentAudio.h"
#include "replay/DeferredDisplay.h"
#include "replay/ScriptedHost.h"

class PlayTank;
class State;
class UserData;

namespace headless {

struct GameOptions {
    engine::Size windowSize{1080, 1920};
    engine::Language language = engine::Language::English;
    std::int64_t clockMs = ManualClock::kDefaultStartMs;
    // Needed for Shot. Without, no text is painted and no image is kept.
    bool pictures = false;
    // Particles are only for show, and take most of a frame's time.
    bool particles = true;
    // A long run that never takes the host's calls turns this off.
    bool recordCalls = true;
    // Whoever wants to know what is played passes a recorder; null is silence.
    engine::Audio* audio = nullptr;
};

// The whole game with the real desktop host, on a clock that is set by hand: no window, no sound device and
// no waiting. The same files, clock and touches give the same game. Only one can run at a time.
class HeadlessGame {
public:
    // Launches the game on the given package and progress, be they on disk or in memory.
    explicit HeadlessGame(engine::Files& gameFiles, const GameOptions& chosen = {});

    void Frames(int count);
    // Moves the clock, back if negative, without a tick.
    void Sleep(std::int64_t ms) { clock.Advance(ms); }
    std::int64_t NowMs() const { return clock.NowMs(); }

    void Touch(engine::TouchEvent event, engine::Point point);
    void Tap(engine::Point point);
    void Back();

    // Ends the game as a kill would, saving nothing. Until the next Launch, only the clock and the files
    // live.
    void Kill();
    // Ends the game as closing its window does.
    void Close();
    // Kills the game if it runs, and starts it anew on the same files, clock and answers.
    void Launch();
    // True when the player has quit, or the game is not running.
    bool Ended() const { return !process || process->director.ended(); }

    // From now on an int or boolean host method answers this; nothing gives it back to the desktop host.
    void Answer(std::string_view method, std::optional<std::int32_t> number);
    // The host calls since the last time.
    std::vector<HostCall> TakeCalls() { return std::exchange(script.calls, {}); }
    bool ShowsCard() const { return process && process->host.ShowsCard(); }

    State& GetState();
    UserData& GetUserData();
    // Null unless the battle screen runs.
    PlayTank* GetBattle();
    engine::Application& GetApplication() { return process->application; }

    // The game's last frame, without the host's card.
    const SpriteListDisplay& LastFrame() const { return display; }
    // Writes the last frame, with the host's card, as a PNG file. Throws when it cannot.
    void Shot(const std::filesystem::path& file);

private:
    // All that dies with the game.
    struct Process {
        explicit Process(HeadlessGame& game);

        ScriptedHost host;
        engine::Director director;
        TankApplication application;
    };

    engine::Files& files;
    GameOptions options;
    ManualClock clock;
    SilentAudio silence;
    desktop::TextRasteriser rasteriser;
    DeferredDisplay display;
    ScriptedHost::Script script;
    std::optional<Process> process;
};

}  // namespace headless
