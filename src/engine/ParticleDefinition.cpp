/*
 * Turns one layer of a particle file into a ParticleDefinition. Reading cannot fail: a missing or
 * unreadable value falls back to a default, and every number is clamped to kLimit on its way in.
 * From then narrows the fields whose range the emitter's arithmetic relies on. An empty texture
 * name passes through, so the caller has to check for it.
 */
#include "engine/ParticleDefinition.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps every sum and product of a particle's life finite, whatever the file says.
constexpr double kLimit = 100'000;

// Clamping before the cast keeps the later conversions to int in range: 1e300 arrives as 100000.
float Number(const PropertyList& value, float fallback = 0) {
    return static_cast<float>(std::clamp(value.Number(fallback), -kLimit, kLimit));
}

Varied ReadVaried(const PropertyList& file, const std::string& key, float fallback = 0) {
    return {Number(file[key], fallback), Number(file[key + "Variance"])};
}

// Entries beyond the fourth are ignored, and missing ones keep the channel passed in: a list of 1
// and 0.5 over four ones gives 1, 0.5, 1, 1.
std::array<float, 4> ReadChannels(const PropertyList& value, std::array<float, 4> channels) {
    const std::span<const PropertyList> given = value.items();
    for (std::size_t i = 0; i < std::min(given.size(), channels.size()); ++i) {
        channels[i] = Number(given[i], channels[i]);
    }
    return channels;
}

VariedColor ReadColor(const PropertyList& file, const std::string& key,
                      const std::array<float, 4>& fallback) {
    const std::array<float, 4> values = ReadChannels(file[key], fallback);
    const std::array<float, 4> variances = ReadChannels(file[key + "Variance"], {});
    VariedColor color;
    std::ranges::transform(values, variances, color.begin(), [](float value, float variance) {
        return Varied{value, variance};
    });
    return color;
}

Blend ReadBlend(std::string_view name) {
    if (name == "additive") return Blend::Additive;
    return name == "multiply" ? Blend::MultiplyOver : Blend::Normal;
}

}  // namespace

ParticleDefinition ParticleDefinition::From(const PropertyList& file) {
    ParticleDefinition read;
    read.texture = file["texture"].text();
    // The emitter divides by the frame count and takes a roll modulo it, so it must be at least 1.
    read.frames = std::max(static_cast<int>(Number(file["frames"])), 1);
    // A negative rate would lead to negative frame numbers.
    read.frameRate = std::max(Number(file["frameRate"]), 0.0F);
    read.blend = ReadBlend(file["blend"].text());
    read.emitter = file["emitter"].text() == "radial" ? EmitterKind::Radial : EmitterKind::Gravity;
    read.count = std::clamp(static_cast<int>(Number(file["count"])), 0, kMaxCount);
    read.crowding = std::clamp(Number(file["crowding"]), 0.0F, 1.0F);
    read.delay = Number(file["delay"]);
    // The sign is kept, because a negative duration means endless emission.
    read.duration = Number(file["duration"]);

    read.life = ReadVaried(file, "life", 1);
    read.x = ReadVaried(file, "x");
    read.y = ReadVaried(file, "y");
    read.angle = ReadVaried(file, "angle");
    read.startSize = ReadVaried(file, "startSize", 32);
    read.endSize = ReadVaried(file, "endSize", kSameSize);
    read.rotation = ReadVaried(file, "rotation");
    read.spin = ReadVaried(file, "spin");
    read.startColor = ReadColor(file, "startColor", {1, 1, 1, 1});
    // Without an end colour the particle heads for the start colour's plain value. The start
    // variance is not inherited, so a varied start still drifts towards that value.
    read.endColor = ReadColor(file, "endColor", ReadChannels(file["startColor"], {1, 1, 1, 1}));
    read.fadeIn = Number(file["fadeIn"]);
    read.fadeOut = Number(file["fadeOut"]);
    read.shrinkOut = Number(file["shrinkOut"]);
    // With the exponent 1 + easeOut at 1 or more, the growth in QuadOf stays between 0 and 1.
    read.easeOut = std::max(Number(file["easeOut"]), 0.0F);
    read.angleStep = Number(file["angleStep"]);
    read.alignToAngle = Number(file["alignToAngle"]) != 0;

    read.speed = ReadVaried(file, "speed");
    read.gravity = {Number(file["gravityX"]), Number(file["gravityY"])};
    read.drag = std::max(Number(file["drag"]), 0.0F);

    read.startRadius = ReadVaried(file, "startRadius");
    read.endRadius = ReadVaried(file, "endRadius");
    read.orbit = ReadVaried(file, "orbit");
    return read;
}

}  // namespace engine
