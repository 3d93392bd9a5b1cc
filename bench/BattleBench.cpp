/*
 * Times 18,000 frames of a BattleScene, ten minutes at 30 a second.
 */
#include "BattleScene.h"

namespace {

void BattleFrame(benchmark::State& state) {
    BattleScene().MeasureFrames(state);
}
BENCHMARK(BattleFrame)->UseManualTime()->Iterations(18'000)->Unit(benchmark::kMicrosecond);

}  // namespace
