// Any text as a property list, and the particle system that it describes.
#include <cmath>

#include "engine/ParticleSystem.h"
#include "fuzz/Fuzzer.h"
#include "support/FakePlatform.h"

namespace {

void CheckLayer(const engine::ParticleEmitter& layer) {
    Require(layer.quads().size() <= engine::ParticleDefinition::kMaxCount, "too many particles live");
    for (const engine::ParticleQuad& quad : layer.quads()) {
        const engine::Point corner = quad.Corners({})[0];
        // One sum checks both coordinates, because an infinity or NaN in either, or two opposite
        // infinities, makes it non-finite.
        Require(std::isfinite(corner.x + corner.y), "a particle's place is no number");
        const engine::Rect part = layer.PartOf(quad);
        Require(part.x >= 0 && part.x < 1, "a particle's frame is outside its texture");
    }
}

}  // namespace

std::vector<engine::Bytes> Seeds() {
    headless::MemoryFiles files;
    files.packageDir = TANK_PACKAGE_DIR;
    std::vector<engine::Bytes> seeds;
    // The game's own effects are the seeds, so mutations start from descriptions that use real
    // keys.
    for (const auto& entry : std::filesystem::directory_iterator(files.packageDir / "Particles")) {
        if (entry.path().extension() == ".plist") seeds.push_back(*files.ReadPackaged(entry.path().string()));
    }
    return seeds;
}

void Fuzz(engine::ByteView input) {
    // A fresh platform for each input keeps a failure repeatable from that input alone.
    FakePlatform platform;
    platform.files.AddPackaged("effect", engine::AsText(input));
    // Any texture name gets an empty texture, so a mutated name cannot end the run early.
    const auto system = engine::ParticleSystem::Load(
        "effect", [](std::string_view) { return std::make_shared<engine::Texture>(); });
    if (!system) return;

    // Two ordinary frames come first, then a long pause and a whole minute, so that limits are
    // also checked when many births and deaths fall into one step.
    for (const float seconds : {1.0F / 30, 1.0F / 30, 0.5F, 60.0F}) {
        system->Advance(seconds);
        for (const engine::ParticleEmitter& layer : system->layers()) {
            CheckLayer(layer);
        }
    }
}
