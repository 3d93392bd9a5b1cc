#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Report.h"

namespace engine {
namespace {

constexpr float kShortestLife = 0.001F;

Point Direction(float degrees) {
    const float radians = degrees * (std::numbers::pi_v<float> / 180);
    return {std::cos(radians), std::sin(radians)};
}

Point Turn(Point p, Point direction) {
    return {p.x * direction.x - p.y * direction.y, p.x * direction.y + p.y * direction.x};
}

float Mix(float from, float to, float share) {
    return from + (to - from) * share;
}

// Rises from 0 to 1 over the given length.
float Ramp(float along, float length) {
    return along < length ? along / length : 1;
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0F, 1.0F) * 255 + 0.5F);
}

}  // namespace

std::array<Point, 4> ParticleQuad::Corners(const Sprite& system) const {
    const Point whole = system.rotation == 0 ? Point{1, 0} : Direction(system.rotation);
    const Point across = Direction(rotation) * (size / 2);
    const Point down{-across.y, across.x};
    const auto place = [&](Point p) {
        return system.position + Turn({p.x * system.scaleX, p.y * system.scaleY}, whole);
    };
    return {place(centre - across - down), place(centre + across - down), place(centre + across + down),
            place(centre - across + down)};
}

std::shared_ptr<ParticleSystem> ParticleSystem::Load(std::string_view path, const TextureLoader& loadTexture,
                                                     std::uint32_t seed) {
    const std::optional<PropertyList> file = PropertyList::Load(path);
    if (!file) {
        return nullptr;
    }
    ParticleDefinition described = ParticleDefinition::From(*file);
    if (described.texture.empty()) {
        ReportOnce(std::string(path) + " names no texture");
        return nullptr;
    }
    TexturePtr loaded = loadTexture(described.texture);
    if (!loaded) {
        return nullptr;
    }
    return std::make_shared<ParticleSystem>(std::move(described), std::move(loaded), seed);
}

ParticleSystem::ParticleSystem(ParticleDefinition described, TexturePtr loaded, std::uint32_t seed)
    : definition(std::move(described)), picture(std::move(loaded)), dice(seed) {
    SetTotalCount(definition.count);
}

void ParticleSystem::Restart() {
    particles.clear();
    drawn.clear();
    emitting = true;
    owed = 1;
    emitted = 0;
}

void ParticleSystem::SetTotalCount(int count) {
    definition.count = std::clamp(count, 0, ParticleDefinition::kMaxCount);
    particles.reserve(definition.count);
    drawn.reserve(definition.count);
}

void ParticleSystem::Advance(float seconds) {
    Move(seconds);
    for (int due = CountDue(seconds); due > 0; --due) {
        particles.push_back(MakeParticle());
    }
    drawn.clear();
    for (const Particle& particle : particles) {
        drawn.push_back(QuadOf(particle));
    }
}

float ParticleSystem::Roll(Varied range) {
    constexpr float kHalfRange = 1 << 30;
    return range.value + range.variance * (static_cast<float>(dice.Next()) / kHalfRange - 1);
}

// An emitter that ends spreads its count over its duration. An endless one keeps about that many alive.
int ParticleSystem::CountDue(float seconds) {
    if (!emitting) {
        return 0;
    }
    const bool endless = definition.duration < 0;
    const float period = std::max(endless ? definition.life.value : definition.duration, seconds);
    owed += static_cast<float>(definition.count) * (seconds / period);
    const int whole = static_cast<int>(owed);
    owed -= static_cast<float>(whole);

    const int room = definition.count - (endless ? static_cast<int>(particles.size()) : emitted);
    const int due = std::clamp(room, 0, whole);
    if (!endless) {
        emitted += due;
        emitting = emitted < definition.count;
    }
    return due;
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
    Particle made{};
    made.life = std::max(Roll(definition.life), kShortestLife);
    made.position = {Roll(definition.x), Roll(definition.y)};
    made.angle = Roll(definition.angle);
    if (definition.emitter == EmitterKind::Gravity) {
        made.velocity = Direction(made.angle) * Roll(definition.speed);
    } else {
        made.orbit = Roll(definition.orbit);
        made.startRadius = Roll(definition.startRadius);
        made.endRadius = Roll(definition.endRadius);
    }
    made.startSize = Roll(definition.startSize);
    made.endSize = definition.endSize.value < 0 ? made.startSize : Roll(definition.endSize);
    made.rotation = Roll(definition.rotation);
    made.spin = Roll(definition.spin);
    for (std::size_t channel = 0; channel < made.startColor.size(); ++channel) {
        made.startColor[channel] = Roll(definition.startColor[channel]);
        made.endColor[channel] = Roll(definition.endColor[channel]);
    }
    return made;
}

void ParticleSystem::Move(float seconds) {
    const float speedKept = std::exp(-definition.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        if (definition.emitter == EmitterKind::Gravity) {
            particle.velocity = particle.velocity * speedKept + definition.gravity * seconds;
            particle.position = particle.position + particle.velocity * seconds;
        }
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

ParticleQuad ParticleSystem::QuadOf(const Particle& particle) const {
    const float lived = particle.age / particle.life;
    const float angle = particle.angle + particle.orbit * particle.age;
    const auto channel = [&](std::size_t i) {
        return Mix(particle.startColor[i], particle.endColor[i], lived);
    };
    const float alpha = channel(3) * Ramp(lived, definition.fadeIn) * Ramp(1 - lived, definition.fadeOut);

    ParticleQuad quad{
        .centre = particle.position,
        .size = std::max(Mix(particle.startSize, particle.endSize, lived), 0.0F),
        .rotation = particle.rotation + particle.spin * particle.age + (definition.alignToAngle ? angle : 0),
        .color = {ToByte(channel(0)), ToByte(channel(1)), ToByte(channel(2)), ToByte(alpha)},
    };
    if (definition.emitter == EmitterKind::Radial) {
        quad.centre = quad.centre + Direction(angle) * Mix(particle.startRadius, particle.endRadius, lived);
    }
    return quad;
}

}  // namespace engine
