/*
 * Simulates one layer of an effect and turns its live particles into quads. Each Advance ages and
 * moves the particles, drops the expired ones, adds those that are due, and rebuilds the list that
 * quads() shows; a span taken earlier must not be used after that. A particle rolls its traits
 * once, at birth, and QuadOf derives its look from them and its age. All rolls come from the
 * emitter's own dice, so the same seed and the same steps give the same effect.
 */
#include "engine/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

// A life rolled at 0 or below is raised to this, since QuadOf divides by it.
constexpr float kShortestLife = 0.001F;
// Caps what a full endless emitter carries over, so that a long wait for room does not end in a
// burst.
constexpr float kMostOwed = 1.5F;

// As y grows downward, a growing angle turns clockwise: 90 degrees points down, at (0, 1).
Point Direction(float degrees) {
    const float radians = degrees * (std::numbers::pi_v<float> / 180);
    return {std::cos(radians), std::sin(radians)};
}

// Multiplies the two as complex numbers. The direction must have length 1, or the point is scaled
// as well.
Point Turn(Point p, Point direction) {
    return {p.x * direction.x - p.y * direction.y, p.x * direction.y + p.y * direction.x};
}

float Mix(float from, float to, float share) {
    return from + (to - from) * share;
}

// Rises from 0 to 1 over the given length.
float Ramp(float along, float length) {
    // A length of 0 turns the ramp off: the result is 1 and nothing is divided.
    return along < length ? along / length : 1;
}

// Variance can push a channel outside 0 to 1, which would not fit the byte without the clamp.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
}

}  // namespace

std::array<Point, 4> ParticleQuad::Corners(const Sprite& system) const {
    const Point whole = system.rotation == 0 ? Point{1, 0} : Direction(system.rotation);
    // Half an edge along the quad's own x axis; `down` is the same vector turned by a quarter. The
    // system's scale is applied before its rotation, so the offsets stretch along the unturned
    // axes.
    const Point across = Direction(rotation) * (size / 2);
    const Point down{-across.y, across.x};
    const auto place = [&](Point p) {
        return system.position + Turn({p.x * system.scaleX, p.y * system.scaleY}, whole);
    };
    return {place(centre - across - down), place(centre + across - down), place(centre + across + down),
            place(centre - across + down)};
}

ParticleEmitter::ParticleEmitter(ParticleDefinition described, TexturePtr loaded, std::uint32_t seed)
    : definition(std::move(described)), picture(std::move(loaded)), dice(seed) {
    SetTotalCount(definition.count);
}

// The dice are not reseeded, so a second run rolls differently from the first. The total count
// stays as it was set.
void ParticleEmitter::Restart() {
    particles.clear();
    drawn.clear();
    emitting = true;
    waited = 0;
    steppedAngle = 0;
    owed = 1;
    emitted = 0;
}

void ParticleEmitter::SetTotalCount(int count) {
    totalCount = std::clamp(count, 0, ParticleDefinition::kMaxCount);
    // With 10 in the file, 40 asked for and a crowding of 0.5, the crowd is 4 and the scale 0.5.
    // Asking for fewer than the file does never enlarges the particles.
    const float crowd = static_cast<float>(totalCount) / static_cast<float>(std::max(definition.count, 1));
    crowdScale = std::pow(std::max(crowd, 1.0F), -definition.crowding);
    particles.reserve(totalCount);
    drawn.reserve(totalCount);
}

// Moving comes first: it frees places for CountDue, and new particles are drawn at age 0 where
// they were born.
void ParticleEmitter::Advance(float seconds) {
    Move(seconds);
    for (int due = CountDue(seconds); due > 0; --due) {
        particles.push_back(MakeParticle());
    }
    drawn.clear();
    for (const Particle& particle : particles) {
        drawn.push_back(QuadOf(particle));
    }
}

Rect ParticleEmitter::PartOf(const ParticleQuad& quad) const {
    const float width = 1 / static_cast<float>(definition.frames);
    return {static_cast<float>(quad.frame) * width, 0, width, 1};
}

// Maps a roll to a factor from -1 to 1. A variance of 0 still uses up a roll, so editing one
// variance does not shift the rolls after it.
float ParticleEmitter::Roll(Varied range) {
    constexpr float kHalfRange = 1 << 30;
    return range.value + range.variance * (static_cast<float>(dice.Next()) / kHalfRange - 1);
}

// An emitter that ends spreads its count over its duration. An endless one keeps about that many alive.
int ParticleEmitter::CountDue(float seconds) {
    if (!emitting) return 0;
    // The tick that completes the delay emits nothing, and its surplus time is dropped.
    if (waited < definition.delay) {
        waited += seconds;
        return 0;
    }
    const bool endless = definition.duration < 0;
    // A duration of 0 becomes the length of this tick, so the whole count falls due at once: for
    // 20 particles, owed is 21, room is 20, and 20 are emitted. An endless emitter with a count of
    // 60 and a life of 2 seconds emits 30 a second.
    const float period = std::max(endless ? definition.life.value : definition.duration, seconds);
    owed += static_cast<float>(totalCount) * (seconds / period);

    // Room can be negative after the total has been lowered; nothing is emitted then until enough
    // have died.
    const int room = totalCount - (endless ? static_cast<int>(particles.size()) : emitted);
    const int due = std::clamp(room, 0, static_cast<int>(owed));
    // One that found no room takes the next place that comes free, so a lone ring is never missing.
    owed = std::min(owed - static_cast<float>(due), kMostOwed);
    if (!endless) {
        emitted += due;
        // Raising the total after this has turned false emits nothing more until Restart.
        emitting = emitted < totalCount;
    }
    return due;
}

// The order of the rolls is part of the result: moving one changes how every seed looks.
ParticleEmitter::Particle ParticleEmitter::MakeParticle() {
    Particle made{};
    made.life = std::max(Roll(definition.life), kShortestLife);
    made.position = {Roll(definition.x), Roll(definition.y)};
    made.angle = Roll(definition.angle) + steppedAngle;
    // Steps of 150 degrees give 0, 150, 300, then 90.
    steppedAngle = std::fmod(steppedAngle + definition.angleStep, 360.0F);
    made.startRadius = Roll(definition.startRadius);
    if (definition.emitter == EmitterKind::Gravity) {
        made.position = made.position + Direction(made.angle) * made.startRadius;
        // A crowd scale of 0.25 doubles the speed, so crowded particles are smaller but spread
        // further.
        made.velocity = Direction(made.angle) * (Roll(definition.speed) / std::sqrt(crowdScale));
    } else {
        made.orbit = Roll(definition.orbit);
        made.endRadius = Roll(definition.endRadius);
    }
    made.startSize = Roll(definition.startSize);
    made.endSize = definition.endSize.value < 0 ? made.startSize : Roll(definition.endSize);
    made.rotation = Roll(definition.rotation);
    made.spin = Roll(definition.spin);
    made.firstFrame = static_cast<float>(dice.Next() % definition.frames);
    for (std::size_t channel = 0; channel < made.startColor.size(); ++channel) {
        made.startColor[channel] = Roll(definition.startColor[channel]);
        made.endColor[channel] = Roll(definition.endColor[channel]);
    }
    return made;
}

void ParticleEmitter::Move(float seconds) {
    // The exponential makes the damping independent of the tick length: two half steps keep the
    // same share of speed as a whole one.
    const float speedKept = std::exp(-definition.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        if (definition.emitter == EmitterKind::Gravity) {
            particle.velocity = particle.velocity * speedKept + definition.gravity * seconds;
            particle.position = particle.position + particle.velocity * seconds;
        }
    }
    // Leaves only particles with age below life, so the lived share in QuadOf stays under 1. The
    // order by birth is kept.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

ParticleQuad ParticleEmitter::QuadOf(const Particle& particle) const {
    const float lived = particle.age / particle.life;
    const float angle = particle.angle + particle.orbit * particle.age;
    const auto channel = [&](std::size_t i) {
        return Mix(particle.startColor[i], particle.endColor[i], lived);
    };
    const float alpha = channel(3) * Ramp(lived, definition.fadeIn) * Ramp(1 - lived, definition.fadeOut);
    // Without easing, growth is linear; an easeOut of 1 has reached 0.75 at half the life.
    const float grown = 1 - std::pow(1 - lived, 1 + definition.easeOut);
    const float size =
        Mix(particle.startSize, particle.endSize, grown) * Ramp(1 - lived, definition.shrinkOut);

    // The crowd scale is applied here and not at birth, so SetTotalCount also resizes live
    // particles. The frame wraps round: with 4 frames, a first frame of 3, a rate of 10 and an age
    // of 0.25, 5.5 becomes 1.5 and shows frame 1.
    ParticleQuad quad{
        .centre = particle.position,
        .size = std::max(size * crowdScale, 0.0F),
        .rotation = particle.rotation + particle.spin * particle.age + (definition.alignToAngle ? angle : 0),
        .color = {ToByte(channel(0)), ToByte(channel(1)), ToByte(channel(2)), ToByte(alpha)},
        .frame = static_cast<int>(
            std::fmod(particle.firstFrame + definition.frameRate * particle.age, definition.frames)),
    };
    if (definition.emitter == EmitterKind::Radial) {
        quad.centre = quad.centre + Direction(angle) * Mix(particle.startRadius, particle.endRadius, lived);
    }
    return quad;
}

}  // namespace engine
