#pragma once

#include <array>
#include <string>

#include "engine/PropertyList.h"
#include "engine/Sprite.h"

namespace engine {

// Every particle gets its own value, evenly spread between value - variance and value + variance.
struct Varied {
    float value = 0;
    float variance = 0;
};

// Red, green, blue and alpha, from 0 to 1.
using VariedColor = std::array<Varied, 4>;

enum class EmitterKind : std::uint8_t { Gravity, Radial };

// What one layer of a particle file says; docs/particles.md explains each key. Lengths are design units with
// y down, angles are degrees clockwise from the right, and times are seconds.
struct ParticleDefinition {
    static constexpr int kMaxCount = 2000;
    static constexpr float kSameSize = -1;  // As an end size: each particle keeps the size it starts with.

    static ParticleDefinition From(const PropertyList& file);

    std::string texture;
    int frames = 1;  // Side by side in the texture.
    float frameRate = 0;
    Blend blend = Blend::Normal;
    EmitterKind emitter = EmitterKind::Gravity;
    int count = 0;
    float crowding = 0;
    float delay = 0;
    float duration = 0;  // 0 is a single burst; below 0 it never ends.

    Varied life, x, y, angle;
    Varied startSize, endSize, rotation, spin;
    VariedColor startColor{}, endColor{};
    float fadeIn = 0;  // Shares of the life, from 0 to 1.
    float fadeOut = 0;
    float shrinkOut = 0;
    float easeOut = 0;
    float angleStep = 0;
    bool alignToAngle = false;

    Varied speed;
    Point gravity{};
    float drag = 0;

    Varied startRadius, endRadius, orbit;
};

}  // namespace engine
