#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/Input.h"
#include "engine/Sprite.h"

namespace engine {

// A background colour and the sprites over it. The sprites are values in a list that keeps its room, so
// building a frame allocates nothing.
class ColorLayer {
public:
    virtual ~ColorLayer() = default;

    virtual bool Init();
    virtual void OnTouchesBegan(std::span<const Touch>) {}
    virtual void OnTouchesMoved(std::span<const Touch>) {}
    virtual void OnTouchesEnded(std::span<const Touch>) {}
    virtual void OnTouchesCancelled(std::span<const Touch>) {}
    virtual void OnKeyReleased(KeyCode) {}

    // Goes over every sprite whose z-order is the same or lower. The empty texture adds nothing.
    void AddSprite(Sprite sprite);
    void AddParticles(const std::shared_ptr<ParticleSystem>& system, Point position, float scale, int zOrder);
    void RemoveAllChildren();
    // Only the systems that are in the layer move on.
    void AdvanceParticles(float seconds);

    // In drawing order.
    std::span<const Sprite> sprites() const { return children; }

    Color color{0, 0, 0, 0};
    bool touchEnabled = false;
    bool keypadEnabled = false;

private:
    std::vector<Sprite> children;
    std::vector<ParticleSystem*> systems;  // Kept alive by their entries in `children`.
};

struct Scene {
    std::unique_ptr<ColorLayer> layer;
};

}  // namespace engine
