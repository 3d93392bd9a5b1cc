// Any bytes as a packed texture, and as the picture inside one.
#include <algorithm>

#include "framework/FileSystem.h"
#include "framework/SeedCryptography.h"
#include "fuzz/Fuzzer.h"
#include "support/FakeImage.h"
#include "support/FakePlatform.h"

namespace {

engine::Bytes Unpack(engine::ByteView file) {
    FakePlatform platform;
    platform.files.packaged["picture"].assign(file.begin(), file.end());
    return FileSystem::getImageData("picture");
}

}  // namespace

std::vector<engine::Bytes> Seeds() {
    return {FileSystem::PackImage(FakeImage(4, 4)), FileSystem::PackImage({})};
}

void Fuzz(engine::ByteView input) {
    Require(Unpack(input).size() <= input.size(), "the picture is longer than its file");
    Require(std::ranges::equal(Unpack(FileSystem::PackImage(input)), input), "packing changes the picture");

    // No mutation gets a chosen length through the cipher, so here the header is taken as plain text.
    if (input.size() < SEED_Engine::kBlockSize) return;
    engine::Bytes file;
    SeedCryptography::Encrypt(file, input.first(SEED_Engine::kBlockSize - 1));
    file.insert(file.end(), input.begin() + SEED_Engine::kBlockSize, input.end());
    Require(Unpack(file).size() <= input.size(), "the picture is longer than its file");
}
