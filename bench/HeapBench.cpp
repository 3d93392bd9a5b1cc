// Over 24 hours of play, every frame of them, the heap may grow by 1 MB. This one runs for minutes.
#include "BattleScene.h"
#include "Gauges.h"

namespace {

constexpr int kFramesPerMinute = 60 * kFramesPerSecond;
constexpr int kFirstStage = 501;

void PlayFrames(BattleScene& scene, int count) {
    for (int frame = 0; frame < count; ++frame) {
        scene.Feed();
        scene.Frames(1);
    }
}

// Stage after stage, with a look at one of the tabs every minute. Returns how many stages were cleared; the
// next hour plays the same ones again, so the ending never comes.
int PlayHour(BattleScene& scene) {
    for (int minute = 0; minute < 60; ++minute) {
        PlayFrames(scene, kFramesPerMinute / 3);
        scene.Tap(Nth(MainButton::HqTab, minute % kTabCount));
        PlayFrames(scene, kFramesPerMinute / 3);
        scene.Tap(MainButton::PanelClose);
        PlayFrames(scene, kFramesPerMinute / 3);
    }
    return std::exchange(scene.progress().stage, kFirstStage) - kFirstStage;
}

void HeapOverADay(benchmark::State& state) {
    BattleScene scene([](UserData& data) {
        SetStage(data, kFirstStage);
        SetBossFight(data);
    });
    // By then every effect has been loaded and every list has had its full length.
    PlayHour(scene);
    const double before = HeapMegabytes();
    double highest = before;
    int stages = 0;
    for ([[maybe_unused]] auto hour : state) {
        stages += PlayHour(scene);
        highest = std::max(highest, HeapMegabytes());
    }
    state.counters["growth_MB"] = HeapMegabytes() - before;
    state.counters["highest_growth_MB"] = highest - before;
    state.counters["stages"] = stages;
}
BENCHMARK(HeapOverADay)->Iterations(24)->Unit(benchmark::kSecond);

}  // namespace
