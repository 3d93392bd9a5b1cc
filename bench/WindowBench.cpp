// The game in its real window, so these need a display; xvfb-run will do. A drawn frame may cost 1.15 times
// SDL's bare calls, the logo may come 150 ms later than a bare window, the game holds its 30 ticks a second
// through the largest burst of coins, and a minimised game all but sleeps.
#include <cstdlib>
#include <thread>

#include "BareWindow.h"
#include "BattleScene.h"
#include "Gauges.h"
#include "ScratchFiles.h"
#include "app/State.h"
#include "desktop/Shell.h"
#include "engine/ParticleSystem.h"

namespace {

constexpr engine::Size kGameSize{1080, 1920};
constexpr engine::Size kHalfSize{540, 960};
// Where the tests tap the battlefield too.
constexpr engine::Point kFieldFromCentre{0, -150};

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("there is no display");
        return false;
    }
    // A benchmark before this one may have drawn off screen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    return true;
}

// The real application, with somebody looking on after each of its ticks.
class WatchedGame : public TankApplication {
public:
    explicit WatchedGame(std::function<void()> afterTick) : watcher(std::move(afterTick)) {}

    bool OnLaunch() override {
        const bool launched = TankApplication::OnLaunch();
        engine::Director::Current().scheduler.Schedule(this, 0, [this](float) { watcher(); });
        return launched;
    }

private:
    std::function<void()> watcher;
};

void Post(Uint32 type, SDL_WindowEventID change = SDL_WINDOWEVENT_NONE) {
    SDL_Event event{};
    event.type = type;
    event.window.event = change;
    SDL_PushEvent(&event);
}

// Returns when the watcher has closed the window.
void RunInWindow(desktop::DiskFiles& files, engine::Size size, std::function<void()> afterTick) {
    desktop::Shell shell(files, engine::Language::English);
    WatchedGame game(std::move(afterTick));
    shell.Run(game, size);
}

// The same from the battle's first frame on, in the heaviest battle and against a boss.
void FightInWindow(engine::Size size, const std::function<void(PlayTank&, int frame)>& afterTick) {
    ScratchFiles files;
    {
        BattleRig rig;
        rig.options.clockMs = desktop::SystemClock().NowMs() - 10 * kSecondMs;
        rig.Start([](UserData& data) {
            SetHeaviestBattle(data);
            SetBossFight(data);
        });
        for (const auto& [name, bytes] : rig.files.written)
            files.Write(name, bytes);
    }
    RunInWindow(files, size, [&afterTick, frame = 0]() mutable {
        PlayTank* battle = State::GetState().GetBattle();
        if (battle && !battle->loading) afterTick(*battle, frame++);
    });
}

std::size_t CoinsInTheAir(const PlayTank& battle) {
    const auto& burst = battle.particles.particleSlots[Index(ParticleId::CoinBurst)].system;
    return burst ? burst->layers().front().quads().size() : 0;
}

// Ten taps a second in a gold rush, on a boss that falls after two seconds.
void FightBoss(PlayTank& battle, int frame) {
    if (frame == 0) battle.GiftSkill(SkillGoldRush);
    if (frame == 2 * kFramesPerSecond) battle.userData->curHP = 1;
    if (frame % kFramesPerTap != 0) return;
    for (const auto event : {engine::TouchEvent::Began, engine::TouchEvent::Ended}) {
        engine::Director::Current().HandleTouch(event,
                                                battle.at.Centre(kFieldFromCentre.x, kFieldFromCentre.y));
    }
}

// The frame in which the most coins fly. Its pictures are decoded by whichever display draws them first.
std::vector<engine::Sprite> HeaviestFrame(benchmark::State& state) {
    BattleScene scene(SetBossFight);
    std::size_t most = 0;
    for (int frame = 0; most == 0 || CoinsInTheAir(scene.battle()) > most; ++frame) {
        most = CoinsInTheAir(scene.battle());
        FightBoss(scene.battle(), frame);
        scene.Frames(1);
    }
    state.counters["coins"] = static_cast<double>(CoinsInTheAir(scene.battle()));
    return scene.game->LastFrame().sprites;
}

// The two take turns, so that whatever else the machine does slows them alike.
void WindowFrameAgainstBareSdl(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    desktop::SdlDisplay display(kGameSize, desktop::SdlDisplay::Mode::Window);
    display.ShowWindow("", kGameSize);
    const std::vector<engine::Sprite> sprites = HeaviestFrame(state);
    BareWindow bare(kGameSize);
    const std::vector<engine::Sprite> sameSprites = HeaviestFrame(state);
    bare.Draw(sameSprites, {});

    std::vector<double> ours;
    std::vector<double> theirs;
    for ([[maybe_unused]] auto run : state) {
        const Stopwatch ourWatch;
        display.Draw(sprites, {0, 0, 0, 0});
        display.Present();
        ours.push_back(ourWatch.CpuSeconds() * 1e3);
        state.SetIterationTime(ourWatch.Seconds());

        const Stopwatch theirWatch;
        bare.Submit();
        theirs.push_back(theirWatch.CpuSeconds() * 1e3);
    }
    state.counters["cpu_ms"] = Percentile(ours, 0.5);
    state.counters["bare_cpu_ms"] = Percentile(theirs, 0.5);
    state.counters["ratio"] = Percentile(ours, 0.5) / Percentile(theirs, 0.5);
}
BENCHMARK(WindowFrameAgainstBareSdl)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

// The argument is the window's width.
void WindowCoinBurst(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    const auto width = static_cast<float>(state.range(0));
    std::vector<double> gaps;
    std::size_t mostCoins = 0;
    double seconds = 0;
    for ([[maybe_unused]] auto run : state) {
        Stopwatch sinceTick;
        std::size_t coins = 0;
        FightInWindow({width, width * kGameSize.height / kGameSize.width}, [&](PlayTank& battle, int frame) {
            const double gap = std::exchange(sinceTick, {}).Seconds();
            FightBoss(battle, frame);
            const std::size_t coinsBefore = std::exchange(coins, CoinsInTheAir(battle));
            mostCoins = std::max(mostCoins, coins);
            if (coinsBefore == 0) return;
            gaps.push_back(gap * 1e3);
            seconds += gap;
            if (coins == 0) Post(SDL_QUIT);
        });
    }
    state.counters["coins"] = static_cast<double>(mostCoins);
    state.counters["ticks_per_second"] = static_cast<double>(gaps.size()) / seconds;
    state.counters["longest_gap_ms"] = Percentile(gaps, 1);
}
BENCHMARK(WindowCoinBurst)->Arg(540)->Arg(1080)->Iterations(3)->Unit(benchmark::kSecond);

// From nothing to the first frame on the screen, less the same for a window with nothing in it.
void WindowLaunchToLogo(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    std::vector<double> beyond;
    for ([[maybe_unused]] auto run : state) {
        const double bareSeconds = [] {
            const Stopwatch watch;
            BareWindow bare(kHalfSize);
            bare.Submit();
            return watch.Seconds();
        }();

        // The first frame is surely out when the second tick comes, which may be up to a tick later.
        ScratchFiles files;
        const Stopwatch watch;
        RunInWindow(files, kHalfSize, [&, ticks = 0]() mutable {
            if (++ticks != 2) return;
            state.SetIterationTime(watch.Seconds());
            beyond.push_back((watch.Seconds() - bareSeconds) * 1e3);
            Post(SDL_QUIT);
        });
    }
    state.counters["beyond_window_ms"] = Percentile(beyond, 0.5);
}
BENCHMARK(WindowLaunchToLogo)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

void WindowMinimised(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    const auto watchAndClose = [&state] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const Stopwatch watch;
        std::this_thread::sleep_for(std::chrono::seconds(10));
        state.counters["percent_of_a_core"] = 100 * watch.CpuSeconds() / watch.Seconds();
        Post(SDL_QUIT);
    };
    for ([[maybe_unused]] auto run : state) {
        std::jthread watcher;
        FightInWindow(kHalfSize, [&](PlayTank&, int frame) {
            if (frame != kFramesPerSecond) return;
            Post(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
            watcher = std::jthread(watchAndClose);
        });
    }
}
BENCHMARK(WindowMinimised)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
