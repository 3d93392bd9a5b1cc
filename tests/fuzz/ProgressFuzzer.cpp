// Any bytes as a progress image. What is accepted must survive being saved again.
#include "data/SaveImage.h"
#include "fuzz/Fuzzer.h"

std::vector<engine::Bytes> Seeds() {
    const SaveImage image = EncodeProgress({});
    return {{image.begin(), image.end()}};
}

void Fuzz(engine::ByteView input) {
    std::optional<Progress> progress = DecodeProgress(input, kTankCount);
    if (!progress) return;

    const double gold = StoredGold(progress->game);
    // Storing the number just read rewrites the gold fields before the first encoding, so the
    // final check covers the whole round trip.
    StoreGold(progress->game, gold);
    const SaveImage image = EncodeProgress(*progress);
    const std::optional<Progress> again = DecodeProgress(image, kTankCount);
    Require(again && EncodeProgress(*again) == image, "saved again, the image is refused or differs");
    // Gold of 1000 may come back as 999, but not as 997.
    Require(StoredGold(again->game) >= gold * 0.998, "gold is lost beyond its last digit");
}
