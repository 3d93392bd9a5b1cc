// The battle's ten loading steps, with the real decoder and renderer, may take 600 ms together.
#include <benchmark/benchmark.h>

#include "Gauges.h"
#include "ScratchFiles.h"
#include "app/State.h"
#include "app/TankApplication.h"
#include "battle/PlayTank.h"
#include "desktop/DesktopHost.h"
#include "desktop/SdlDisplay.h"
#include "engine/Director.h"
#include "headless/ManualClock.h"
#include "headless/SilentAudio.h"

namespace {

constexpr engine::Size kGameSize{1080, 1920};

void LoadingSteps(benchmark::State& state, engine::Language language) {
    ScratchFiles files;
    headless::ManualClock clock;
    headless::SilentAudio audio;
    desktop::SdlDisplay display(kGameSize, desktop::SdlDisplay::Mode::OffScreen);
    for ([[maybe_unused]] auto run : state) {
        // Made anew, so that no run finds the glyphs of the last one.
        desktop::TextRasteriser rasteriser(files);
        desktop::DesktopHost host(files, clock, rasteriser, {.language = language});
        const engine::Director director({display, audio, clock, files, host, kGameSize, language});
        TankApplication application;
        application.OnLaunch();
        State::GetState().Change(ScreenId::Battle);
        PlayTank& battle = *State::GetState().GetBattle();

        const Stopwatch steps;
        while (battle.loadStep < Index(LoadStep::StartBattle))
            battle.LoadingPlayData();
        state.SetIterationTime(steps.Seconds());

        // What follows the last step: the ground, the units and, for a new player, the tutorial.
        const Stopwatch start;
        battle.LoadingPlayData();
        state.counters["battle_start_ms"] = start.Seconds() * 1e3;
    }
}
BENCHMARK_CAPTURE(LoadingSteps, English, engine::Language::English)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadingSteps, Korean, engine::Language::Korean)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
