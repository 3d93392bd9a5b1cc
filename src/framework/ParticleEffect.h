#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/ParticleSystem.h"
#include "framework/HLayer.h"
#include "framework/ParticleId.h"

struct ParticleSlot {
    bool active = false;
    engine::Point position{};
    float scale = 1;
    std::shared_ptr<engine::ParticleSystem> system{};  // Made at the first start, and restarted from then on.
};

// The bank of particle slots. A started slot shows, and moves on, only in the frames in which it is drawn.
class ParticleEffect {
public:
    static constexpr int kKeepCount = -1;

    // The package path of the slot's definition.
    static std::string PathOf(ParticleId id);

    void Init(HLayer* drawOn);
    void Dispose();

    void loadPaticle(ParticleId id, engine::Point at, int count, float scale);
    void drawPaticle(ParticleId id);
    void stopPaticle(ParticleId id);
    void stopPaticle();

    std::array<ParticleSlot, kParticleSlotCount> particleSlots{};

private:
    engine::TexturePtr SharedTexture(std::string_view path);

    HLayer* layer = nullptr;
};
