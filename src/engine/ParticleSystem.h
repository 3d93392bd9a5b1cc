#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ParticleDefinition.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

namespace engine {

// A live particle as it is drawn: the whole texture on a square, in the system's own space.
struct ParticleQuad {
    Point centre{};
    float size = 0;
    float rotation = 0;  // Degrees, clockwise.
    Color color{};

    // In window pixels, once the system's sprite has placed, scaled and turned it: the texture's top left,
    // top right, bottom right and bottom left.
    std::array<Point, 4> Corners(const Sprite& system) const;
};

using TextureLoader = std::function<TexturePtr(std::string_view path)>;

// Emits from its creation. It rolls its own dice, so that no effect ever shifts the game's.
class ParticleSystem {
public:
    // Null, and reported, when the packaged file or its texture cannot be read.
    static std::shared_ptr<ParticleSystem> Load(std::string_view path, const TextureLoader& loadTexture,
                                                std::uint32_t seed = 0);

    ParticleSystem(ParticleDefinition described, TexturePtr loaded, std::uint32_t seed = 0);

    // Drops the live particles and emits from the beginning.
    void Restart();
    // Ends the emission; the live particles live on.
    void Stop() { emitting = false; }
    void SetTotalCount(int count);
    void Advance(float seconds);

    int totalCount() const { return definition.count; }
    // Oldest first.
    std::span<const ParticleQuad> quads() const { return drawn; }
    const TexturePtr& texture() const { return picture; }
    Blend blend() const { return definition.blend; }

    float rotation = 0;  // Of the whole system: degrees, clockwise.

private:
    struct Particle {
        float age, life;
        Point position, velocity;  // A radial particle's position is the centre of its orbit.
        float angle, orbit, startRadius, endRadius;
        float startSize, endSize, rotation, spin;
        std::array<float, 4> startColor, endColor;
    };

    float Roll(Varied range);
    int CountDue(float seconds);
    Particle MakeParticle();
    void Move(float seconds);
    ParticleQuad QuadOf(const Particle& particle) const;

    ParticleDefinition definition;
    TexturePtr picture;
    Random48 dice;
    std::vector<Particle> particles;
    std::vector<ParticleQuad> drawn;
    bool emitting = true;
    float owed = 1;  // Particles that are due but not yet emitted. The first one is due at once.
    int emitted = 0;
};

}  // namespace engine
