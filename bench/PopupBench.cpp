// Opening a popup, up to its first picture, must fit into one frame of 33 ms.
#include <benchmark/benchmark.h>

#include "rig/BattleRig.h"

namespace {

struct PopupScene : BattleRig {
    PopupScene() {
        options.pictures = true;
        options.recordCalls = false;
        // Korean has the most glyphs to draw.
        options.language = engine::Language::Korean;
        Start([](UserData& data) {
            SetLateGame(data, 1);
            data.labData[LabTankAttack].level = 1;
        });
        OpenTab(MenuTab::Hq);
        battle().popup.rewardKind = RewardKind::Offline;
    }
};

// The argument is the PopupId.
void OpenPopup(benchmark::State& state) {
    PopupScene scene;
    for (auto _ : state) {
        scene.battle().InitPopup(static_cast<PopupId>(state.range(0)));
        scene.Frames(1);
    }
}
BENCHMARK(OpenPopup)
    ->DenseRange(Index(PopupId::Exit), Index(PopupId::Achieve))
    ->Arg(Index(PopupId::BlackOut))
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

void OpenTankPage(benchmark::State& state) {
    PopupScene scene;
    PlayTank& battle = scene.battle();
    battle.InitPopup(PopupId::TankBook);
    battle.book.bookDetailOpen = true;
    for (auto _ : state) {
        battle.popup.popupItem = (battle.popup.popupItem + 1) % kTankCount;
        battle.InitTankBookInfoPage();
        scene.Frames(1);
    }
}
BENCHMARK(OpenTankPage)->Iterations(2 * kTankCount)->Unit(benchmark::kMillisecond);

}  // namespace
