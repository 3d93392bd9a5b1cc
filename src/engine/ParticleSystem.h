#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ParticleEmitter.h"

namespace engine {

using TextureLoader = std::function<TexturePtr(std::string_view path)>;

// The effect that one particle file describes: its layers, started, stopped and moved on together.
class ParticleSystem {
public:
    // Null, and reported, when the packaged file or one of its textures cannot be read.
    static std::shared_ptr<ParticleSystem> Load(std::string_view path, const TextureLoader& loadTexture,
                                                std::uint32_t seed = 0);

    void AddLayer(ParticleEmitter layer) { emitters.push_back(std::move(layer)); }

    // Drops the live particles and emits from the beginning.
    void Restart();
    // Ends the emission; the live particles live on.
    void Stop();
    // Of the first layer; the others are its trimmings.
    void SetTotalCount(int count);
    void Advance(float seconds);

    // In drawing order.
    std::span<const ParticleEmitter> layers() const { return emitters; }

    float rotation = 0;  // Of the whole system: degrees, clockwise.

private:
    std::vector<ParticleEmitter> emitters;
};

}  // namespace engine
