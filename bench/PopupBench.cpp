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
        ShowFrame();
    }

    // A frame whose new pictures are decoded and handed to the renderer, as they are in the window.
    void ShowFrame() {
        Frames(1);
        for (const engine::Sprite& sprite : game->LastFrame().sprites) {
            if (sprite.texture)
                dynamic_cast<const desktop::TextureStandIn&>(*sprite.texture).Resolve(display);
        }
    }

    desktop::SdlDisplay display{options.windowSize, desktop::SdlDisplay::Mode::OffScreen};
};

// The argument is the PopupId.
void OpenPopup(benchmark::State& state) {
    PopupScene scene;
    for (auto _ : state) {
        scene.battle().InitPopup(static_cast<PopupId>(state.range(0)));
        scene.ShowFrame();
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
        scene.ShowFrame();
    }
}
BENCHMARK(OpenTankPage)->Iterations(2 * kTankCount)->Unit(benchmark::kMillisecond);

}  // namespace
