// Over 24 hours of play, every frame of them, the heap may grow by 1 MB. This one runs for minutes.
#include "BattleScene.h"
#include "Gauges.h"

namespace {

constexpr int kFramesPerMinute = 60 * kFramesPerSecond;
constexpr int kMinutesPerBoss = 6;  // Slow enough to stay short of the ending.

void PlayFrames(BattleScene& scene, int count) {
    for (int frame = 0; frame < count; ++frame) {
        scene.Feed();
        scene.Frames(1);
    }
}

// Mostly fighting, with a look at one of the tabs, and now and then a new stage.
void PlayMinute(BattleScene& scene, int minute) {
    if (minute % kMinutesPerBoss == 0) scene.Tap(MainButton::BossCall);
    PlayFrames(scene, kFramesPerMinute / 3);
    scene.Tap(Nth(MainButton::HqTab, minute % kTabCount));
    PlayFrames(scene, kFramesPerMinute / 3);
    scene.Tap(MainButton::PanelClose);
    PlayFrames(scene, kFramesPerMinute / 3);
}

void PlayHour(BattleScene& scene) {
    for (int minute = 0; minute < 60; ++minute)
        PlayMinute(scene, minute);
}

void HeapOverADay(benchmark::State& state) {
    BattleScene scene;
    // By then every effect has been loaded and every list has had its full length.
    PlayHour(scene);
    const double before = HeapMegabytes();
    const int firstStage = scene.progress().stage;
    double highest = before;
    for ([[maybe_unused]] auto hour : state) {
        PlayHour(scene);
        highest = std::max(highest, HeapMegabytes());
    }
    state.counters["growth_MB"] = HeapMegabytes() - before;
    state.counters["highest_growth_MB"] = highest - before;
    state.counters["stages"] = scene.progress().stage - firstStage;
}
BENCHMARK(HeapOverADay)->Iterations(24)->Unit(benchmark::kSecond);

}  // namespace
