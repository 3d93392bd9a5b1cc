/*
 * Starts, draws and stops particle slots and counts the particles that reach a frame. Every slot
 * gets the same small description of five particles, so any other number must come from the
 * caller. Loading starts a slot, but it appears only in frames for which it is also drawn.
 */
#include <gtest/gtest.h>

#include "framework/ParticleEffect.h"
#include "support/DrawingPlatform.h"

namespace {

struct ParticleEffectTest : testing::Test, DrawingPlatform {
    ParticleEffectTest() {
        AddPicture(files, "Particles/dot.qvi");
        for (int id = 0; id < kParticleSlotCount; ++id) {
            // The descriptions are in place before Init, so nothing depends on whether a file is
            // read at once or at the first use.
            files.AddPackaged(ParticleEffect::PathOf(ParticleId{id}),
                              "<plist><dict><key>texture</key><string>Particles/dot.qvi</string>"
                              "<key>count</key><integer>5</integer></dict></plist>");
        }
        effect.Init(&layer);
    }

    // The particles that one frame shows of the slot.
    std::size_t Show(ParticleId id) {
        effect.drawPaticle(id);
        // Time has to pass between drawing and counting, as the particles appear only once their
        // system advances. A frame without sprites counts as zero.
        root.AdvanceParticles(1.0F / 30);
        const auto frame = TakeFrame();
        return frame.empty() ? 0 : frame[0].particles->layers()[0].quads().size();
    }

    ParticleEffect effect;
};

TEST_F(ParticleEffectTest, TheCoinBurstKeepsTheLastCountItWasGiven) {
    // The third round passes kKeepCount and must still show the 10 of the second. The tap below
    // ignores its 25 and shows the 5 from its file.
    for (const auto& [count, shown] : {std::pair{25, 25U}, {10, 10U}, {ParticleEffect::kKeepCount, 10U}}) {
        effect.loadPaticle(ParticleId::CoinBurst, {}, count, 1);
        EXPECT_EQ(Show(ParticleId::CoinBurst), shown);
    }
    effect.loadPaticle(ParticleId::Tap, {}, 25, 1);
    EXPECT_EQ(Show(ParticleId::Tap), 5U);
}

TEST_F(ParticleEffectTest, ASlotShowsOnlyWhileStartedAndWaitsWhileNotDrawn) {
    EXPECT_EQ(Show(ParticleId::Tap), 0U);
    effect.loadPaticle(ParticleId::Tap, {}, ParticleEffect::kKeepCount, 1);
    EXPECT_EQ(Show(ParticleId::Tap), 5U);
    // Nothing has drawn the slot since the last frame was taken, so this minute must not age its
    // particles.
    root.AdvanceParticles(60);
    EXPECT_EQ(Show(ParticleId::Tap), 5U);
    effect.stopPaticle();
    EXPECT_EQ(Show(ParticleId::Tap), 0U);
    effect.loadPaticle(ParticleId::Tap, {}, ParticleEffect::kKeepCount, 1);
    EXPECT_EQ(Show(ParticleId::Tap), 5U);
}

TEST_F(ParticleEffectTest, PlacesScalesAndTurnsTheWholeSystem) {
    const ParticleId muzzle = Nth(ParticleId::TankMuzzle0, 3);
    EXPECT_EQ(ParticleEffect::PathOf(muzzle), "Particles/cannon_middle01.plist");
    // The system's scale is the layer's times the caller's, 0.5 * 3 = 1.5, while the position
    // stays in design units.
    layer.designScale = 0.5F;
    effect.loadPaticle(muzzle, {540, 100}, ParticleEffect::kKeepCount, 3);
    effect.drawPaticle(muzzle);
    const engine::Sprite sprite = TakeFrame().at(0);
    EXPECT_EQ(sprite.position, (engine::Point{540, 100}));
    EXPECT_EQ(sprite.scaleX, 1.5F);
    EXPECT_EQ(sprite.rotation, -10);
}

TEST_F(ParticleEffectTest, ADamagedFileIsNamedOnceAndShowsNothing) {
    // Replaces the description after Init and still takes effect, which shows that Init has not
    // kept the sound one.
    files.AddPackaged("Particles/smoke01.plist", "<plist><dict>");
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i) {
        effect.loadPaticle(ParticleId::Smoke, {}, 3, 1);
        EXPECT_EQ(Show(ParticleId::Smoke), 0U);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "tank: cannot read Particles/smoke01.plist\n");
}

}  // namespace
