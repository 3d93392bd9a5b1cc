#include "BattleScene.h"

namespace {

// In max mode every gain of gold may move the previews. The argument is a MenuTab.
void PanelFrameInMaxMode(benchmark::State& state) {
    BattleScene scene;
    scene.OpenTab(static_cast<MenuTab>(state.range(0)));
    scene.progress().upgradeMode = UpgradeModeMax;
    scene.MeasureFrames(state);
}
BENCHMARK(PanelFrameInMaxMode)
    ->DenseRange(Index(MenuTab::Hq), Index(MenuTab::Tank))
    ->UseManualTime()
    ->Iterations(18'000)
    ->Unit(benchmark::kMicrosecond);

// With every lab in the list, and gold for thousands of levels to add up.
void PanelOpening(benchmark::State& state) {
    BattleScene scene([](UserData& data) {
        SetGold(data, 1e300);
        for (int lab = 0; lab < kLabCapacity; ++lab) {
            if (data.labData[lab].levels > 0) data.unLockLab(lab);
        }
    });
    scene.progress().upgradeMode = UpgradeModeMax;
    for (auto _ : state) {
        scene.battle().SetPause(static_cast<MenuTab>(state.range(0)));
        scene.battle().DisposePause();
    }
}
BENCHMARK(PanelOpening)->DenseRange(Index(MenuTab::Hq), Index(MenuTab::Shop))->Unit(benchmark::kMicrosecond);

}  // namespace
