// A one-line text, from string to texture, must take no more than 0.3 ms.
#include <benchmark/benchmark.h>

#include "desktop/DesktopHost.h"
#include "desktop/SdlDisplay.h"
#include "framework/TextImage.h"
#include "support/FakePlatform.h"

namespace {

void TextToTexture(benchmark::State& state, std::string_view text) {
    // Each object is handed some of those above it, so this order also destroys the users before
    // what they use.
    FakePlatform fake;
    fake.files.packageDir = TANK_PACKAGE_DIR;
    // One rasteriser serves all the runs, so later runs may find glyphs that the first one drew.
    desktop::TextRasteriser rasteriser(fake.files);
    desktop::DesktopHost host(fake.files, fake.clock, rasteriser, {});
    desktop::SdlDisplay display({1080, 1920}, desktop::SdlDisplay::Mode::OffScreen);
    const engine::Director director({display, fake.audio, fake.clock, fake.files, host});

    for ([[maybe_unused]] auto run : state) {
        // Rendering the image and decoding it into a texture are both timed, and so is dropping
        // the pointer at the end of each pass.
        const engine::TexturePtr texture =
            display.Decode(RenderTextImage(text, {.size = 32, .width = 960}), {});
        if (!texture) state.SkipWithError("the text gave no texture");
    }
}

BENCHMARK_CAPTURE(TextToTexture, Progress, "1234 / 5000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TextToTexture, English, "Attack of every tank rises by 12.50%")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TextToTexture, Korean, "모든 전차의 공격력 12.50% 증가")->Unit(benchmark::kMillisecond);

}  // namespace
