/*
 * Keeps a layer's sprites in drawing order as they are added, along with a list of the particle
 * systems among them, each listed once however many sprites show it.
 */
#include "engine/ColorLayer.h"

#include <algorithm>
#include <utility>

#include "engine/ParticleSystem.h"

namespace engine {
namespace {

// More than the busiest frame needs.
constexpr std::size_t kSpriteRoom = 1024;
constexpr std::size_t kSystemRoom = 64;

}  // namespace

bool ColorLayer::Init() {
    children.reserve(kSpriteRoom);
    systems.reserve(kSystemRoom);
    return true;
}

void ColorLayer::AddSprite(Sprite sprite) {
    if (!sprite.texture && !sprite.particles) return;
    auto place = children.end();
    // The search runs from the back, so sprites added in order cost one comparison. A 3 added to
    // 1, 3, 5 lands between the old 3 and the 5.
    while (place != children.begin() && std::prev(place)->zOrder > sprite.zOrder) {
        --place;
    }
    children.insert(place, std::move(sprite));
}

void ColorLayer::AddParticles(const std::shared_ptr<ParticleSystem>& system, Point position, float scale,
                              int zOrder) {
    AddSprite({.particles = system,
               .position = position,
               .scaleX = scale,
               .scaleY = scale,
               .rotation = system->rotation,
               .zOrder = zOrder});
    // A system shown in two places must still advance only once a tick.
    if (std::ranges::find(systems, system.get()) == systems.end()) systems.push_back(system.get());
}

void ColorLayer::RemoveAllChildren() {
    systems.clear();
    children.clear();
}

void ColorLayer::AdvanceParticles(float seconds) {
    for (ParticleSystem* system : systems) {
        system->Advance(seconds);
    }
}

}  // namespace engine
