// The whole game, started on the oddest progress that it accepts, and played by the monkey. A start is slow,
// so no input is wasted on a refused image: the input offers a value for each field in turn, and those stay
// that the decoder lets through.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <limits>

#include "data/SaveImage.h"
#include "fuzz/Fuzzer.h"
#include "monkey/LightPictures.h"
#include "monkey/Monkey.h"

namespace {

constexpr int kActions = 60;
constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kEdges[] = {-kMost - 1,     -5,         -1,           kMaxSkillLevel, kTankCount - 1, 100,
                          kLastStage - 1, kLastStage, kEndingStage, kMaxUnitLevel,  kMost - 1,      kMost};

int AnyValue(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0: return input.ConsumeIntegralInRange(0, 2);
        case 1: return input.ConsumeIntegralInRange(0, 25);
        case 2: return input.PickValueInArray(kEdges);
        default: return input.ConsumeIntegral<int>();
    }
}

SaveImage AcceptedImage(FuzzedDataProvider& input) {
    Progress progress;
    ForEachField(progress, [&]<typename Field>(Field& field) {
        if constexpr (std::is_same_v<Field, bool>) {
            field = input.ConsumeBool();
        } else {
            const Field before = std::exchange(field, static_cast<Field>(AnyValue(input)));
            if (field != before && !DecodeProgress(EncodeProgress(progress), kTankCount)) field = before;
        }
    });
    return EncodeProgress(progress);
}

}  // namespace

std::vector<engine::Bytes> Seeds() {
    engine::Random48 dice;
    std::vector<engine::Bytes> seeds(8, engine::Bytes(kSaveSize));
    for (engine::Bytes& seed : seeds) {
        std::ranges::generate(seed, [&] { return dice.Next() >> 8; });
    }
    return seeds;
}

void Fuzz(engine::ByteView input) {
    static const headless::MemoryFiles::Directory kPictures = LightPictures();
    FuzzedDataProvider values(input.data(), input.size());
    BattleRig rig;
    Monkey monkey(rig, values.ConsumeIntegral<std::uint32_t>());
    monkey.mayRestart = false;

    rig.files.packaged = kPictures;
    rig.files.Write("vrdata.qvd", AcceptedImage(values));
    rig.game.emplace(rig.files, headless::GameOptions{.recordCalls = false});
    monkey.Recover();
    monkey.Burst(kActions);
}
