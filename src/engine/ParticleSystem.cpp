/*
 * Builds an effect from a particle file and passes each command on to its emitters. Loading is all
 * or nothing: one layer without a usable texture discards the whole system.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <utility>

#include "engine/Report.h"

namespace engine {

std::shared_ptr<ParticleSystem> ParticleSystem::Load(std::string_view path, const TextureLoader& loadTexture,
                                                     std::uint32_t seed) {
    const std::optional<PropertyList> file = PropertyList::Load(path);
    if (!file) return nullptr;
    const std::span<const PropertyList> layers = (*file)["layers"].items();
    auto system = std::make_shared<ParticleSystem>();
    // Deals each layer its own seed, so layers do not roll alike, while the same seed still
    // repeats the whole effect.
    Random48 seeds(seed);
    // A file without layers is itself the only layer. The span points into `file`, which must
    // outlive the loop.
    for (const PropertyList& layer : layers.empty() ? std::span(&*file, 1) : layers) {
        ParticleDefinition described = ParticleDefinition::From(layer);
        if (described.texture.empty()) {
            ReportOnce(std::string(path) + " names no texture");
            return nullptr;
        }
        TexturePtr loaded = loadTexture(described.texture);
        if (!loaded) return nullptr;
        system->AddLayer(ParticleEmitter(std::move(described), std::move(loaded), seeds.Next()));
    }
    return system;
}

void ParticleSystem::Restart() {
    std::ranges::for_each(emitters, &ParticleEmitter::Restart);
}

void ParticleSystem::Stop() {
    std::ranges::for_each(emitters, &ParticleEmitter::Stop);
}

void ParticleSystem::SetTotalCount(int count) {
    // A system without layers ignores the call.
    if (!emitters.empty()) emitters.front().SetTotalCount(count);
}

void ParticleSystem::Advance(float seconds) {
    for (ParticleEmitter& emitter : emitters) {
        emitter.Advance(seconds);
    }
}

}  // namespace engine
