#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Geometry.h"

namespace engine {

class ParticleSystem;

// A decoded picture. A display derives from it to keep the pixels.
struct Texture {
    virtual ~Texture() = default;

    std::string name;  // The package path; empty for a text image.
    int width = 0;
    int height = 0;
};

// Null is the empty texture: it keeps its place in a list and draws nothing.
using TexturePtr = std::shared_ptr<const Texture>;

enum class Blend : std::uint8_t {
    Normal,        // source alpha, one minus source alpha
    Additive,      // source alpha, one
    MultiplyOver,  // destination colour, one minus source alpha
};

// One entry of a frame: a picture, or a particle system at its place in the drawing order.
struct Sprite {
    TexturePtr texture{};
    std::shared_ptr<const ParticleSystem> particles{};
    Point position{};    // Of the centre.
    Rect textureRect{};  // A width of 0 means the whole texture.
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;  // Degrees, clockwise.
    Color color{};       // Tint and opacity.
    bool flipX = false;
    Blend blend = Blend::Normal;
    int zOrder = 1;
};

}  // namespace engine
