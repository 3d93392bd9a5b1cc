#include <gtest/gtest.h>

#include <algorithm>

#include "rig/BattleRig.h"

namespace {

bool StoppedByTheGame(ParticleId id) {
    using enum ParticleId;
    return id == Smoke || id == BossMark || (id >= SkillAura0 && id < AirStrikeBlast) ||
           (id >= TankOpen0 && id < PromotionBurst) || id >= CrossFire;
}

bool ShowsAfter(engine::ParticleSystem& system, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        system.Advance(1.0F / 30);
    }
    return std::ranges::any_of(system.layers(), [](const auto& layer) { return !layer.quads().empty(); });
}

TEST(Effects, ThoseThatTheGameStopsLoopAndTheOthersEnd) {
    BattleRig rig;
    rig.Start();
    ParticleEffect& effects = rig.battle().particles;
    for (int slot = 0; slot < kParticleSlotCount; ++slot) {
        const ParticleId id{slot};
        SCOPED_TRACE(ParticleEffect::PathOf(id));
        effects.loadPaticle(id, {}, ParticleEffect::kKeepCount, 2);
        const auto& system = effects.particleSlots[slot].system;
        ASSERT_TRUE(system);
        EXPECT_TRUE(ShowsAfter(*system, 3));
        EXPECT_EQ(ShowsAfter(*system, 60), StoppedByTheGame(id));
        EXPECT_EQ(ShowsAfter(*system, 900), StoppedByTheGame(id));
    }
}

}  // namespace
