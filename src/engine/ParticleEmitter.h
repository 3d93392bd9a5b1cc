#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/ParticleDefinition.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

namespace engine {

// A live particle as it is drawn: one frame of the texture on a square, in the system's own space.
struct ParticleQuad {
    Point centre{};
    float size = 0;
    float rotation = 0;  // Degrees, clockwise.
    Color color{};
    int frame = 0;

    // In window pixels, once the system's sprite has placed, scaled and turned it: the frame's top left,
    // top right, bottom right and bottom left.
    std::array<Point, 4> Corners(const Sprite& system) const;
};

// One layer of an effect. It emits from its creation, and rolls its own dice, so that no effect ever shifts
// the game's.
class ParticleEmitter {
public:
    ParticleEmitter(ParticleDefinition described, TexturePtr loaded, std::uint32_t seed = 0);

    // Drops the live particles and emits from the beginning.
    void Restart();
    // Ends the emission; the live particles live on.
    void Stop() { emitting = false; }
    void SetTotalCount(int count);
    void Advance(float seconds);

    // Oldest first.
    std::span<const ParticleQuad> quads() const { return drawn; }
    const TexturePtr& texture() const { return picture; }
    Blend blend() const { return definition.blend; }
    // The part of the texture that the quad shows, from 0 to 1 on both axes.
    Rect PartOf(const ParticleQuad& quad) const;

private:
    struct Particle {
        float age, life;
        Point position, velocity;  // A radial particle's position is the centre of its orbit.
        float angle, orbit, startRadius, endRadius;
        float startSize, endSize, rotation, spin, firstFrame;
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
    int totalCount = 0;
    float crowdScale = 1;  // Below 1 when the game asks for more particles than the file does.
    bool emitting = true;
    float waited = 0;
    float steppedAngle = 0;
    float owed = 1;  // Particles that are due but not yet emitted. The first one is due at once.
    int emitted = 0;
};

}  // namespace engine
