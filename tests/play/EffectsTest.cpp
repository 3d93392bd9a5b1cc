/*
 * Measures in frames how long particle effects stay visible and how the battle's flybys, airship
 * and boss banner are timed and moved. The sky tests derive from both the test class and the
 * battle rig, so their bodies start a battle and step it directly. They bring an event on by
 * setting its timer to 0, run a frame or two, then count frames until the battle's state changes.
 * Start has to come first, since the rest works on the battle it sets up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "rig/BattleRig.h"

namespace {

// The ranges rest on the order of the enumerators and leave their upper end out, so SkillAura0
// counts and AirStrikeBlast does not. An id added inside a range joins it, and one added after
// CrossFire counts as stopped too.
bool StoppedByTheGame(ParticleId id) {
    using enum ParticleId;
    return id == Smoke || id == BossMark || (id >= SkillAura0 && id < AirStrikeBlast) ||
           (id >= TankOpen0 && id < PromotionBurst) || id >= CrossFire;
}

// It moves the given system on and does not rewind it, so calls add up: 3, 60 and 900 frames look
// at it after 3, 63 and 963 frames, or 0.1, 2.1 and 32.1 seconds.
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

namespace {

struct SkyTest : testing::Test, BattleRig {
    // The condition is checked before each frame, so the count is 0 when it already holds. A
    // result equal to the limit means that it may not have come true at all.
    int FramesUntil(const std::function<bool()>& done, int limit = 2000) {
        int frames = 0;
        for (; frames < limit && !done(); ++frames) {
            Frames(1);
        }
        return frames;
    }

    // A thousand waits that `arm` sets the timer to run from the first to the last second of their span.
    void ExpectWaitsSpread(TimerId timer, const std::function<void()>& arm, std::int64_t fromMs,
                           std::int64_t toMs) {
        std::vector<float> waits;
        for (int draw = 0; draw < 1000; ++draw) {
            arm();
            waits.push_back(battle().timers[timer].remaining);
        }
        const auto [soonest, latest] = std::ranges::minmax(waits);
        // If the draws are even over a 60-second span, the chance that a thousand of them all miss
        // its first second is (59/60)^1000, about one in twenty million.
        EXPECT_GE(soonest, fromMs);
        EXPECT_LT(soonest, fromMs + kSecondMs);
        EXPECT_GT(latest, toMs - kSecondMs);
        EXPECT_LT(latest, toMs);
    }

    int CountSprites(std::string_view name) const {
        return static_cast<int>(std::ranges::count_if(game->LastFrame().sprites, [name](const auto& sprite) {
            return sprite.texture && sprite.texture->name.find(name) != std::string::npos;
        }));
    }
};

TEST_F(SkyTest, ABossFightsFlybyHasThreePlanesAndItsBannerHoldsTwentyTwoFramesAfterArriving) {
    Start(SetBossFight);
    battle().StartTimer(TimerId::Flyby, 0);
    Frames(2);
    ASSERT_TRUE(battle().flyby.flybyOn);
    EXPECT_EQ(CountSprites("ju_87"), 3);
    EXPECT_GT(FramesUntil([this] { return !battle().flyby.flybyOn; }), 30);

    battle().InitBossCut();
    FramesUntil([this] { return battle().cutIn.cutInOffset == 0; });
    const auto banner = std::ranges::find_if(game->LastFrame().sprites, [](const engine::Sprite& sprite) {
        return sprite.texture && sprite.texture->name.find("cut_boss") != std::string::npos;
    });
    ASSERT_NE(banner, game->LastFrame().sprites.end());
    EXPECT_FLOAT_EQ(banner->position.x + banner->texture->width * banner->scaleX / 2, battle().at.screenW)
        << "in place, against the right edge";
    // The count starts from the frame that brought the offset to 0: 22 more frames leave it there
    // and the 23rd moves it on.
    EXPECT_EQ(FramesUntil([this] { return battle().cutIn.cutInOffset > 0; }), 22 + 1);
    EXPECT_LT(FramesUntil([this] { return battle().cutIn.cutInState == CutInState::Off; }), 6);
}

TEST_F(SkyTest, TheNextFlybyComesThirtyToSixtySecondsAfterTheLast) {
    Start();
    ExpectWaitsSpread(
        TimerId::Flyby, [this] { battle().ArmFlyby(); }, 30 * kSecondMs, 60 * kSecondMs);
}

TEST_F(SkyTest, TheNextAirshipComesOneToTwoMinutesAfterTheLast) {
    Start();
    ExpectWaitsSpread(
        TimerId::Airship, [this] { battle().StartGiftBox(); }, kMinuteMs, 2 * kMinuteMs);
}

TEST_F(SkyTest, AnAirshipLeftAloneCrossesTwiceAndTheNextComesOneToTwoMinutesLater) {
    Start();
    battle().StartTimer(TimerId::Airship, 0);
    Frames(1);
    ASSERT_TRUE(battle().supply.airshipFlying);
    // It moves 3 units a frame over the screen's width and 320 units more: at 1080 pixels and
    // scale 1, 1400 / 3 is about 467 frames, so two crossings take some 933, well under the limit
    // of FramesUntil.
    const float crossing = (battle().at.screenW + 320 * battle().at.scale) / (3 * battle().at.scale);
    const int frames = FramesUntil([this] { return !battle().supply.airshipFlying; });
    EXPECT_NEAR(frames, 2 * crossing, 3);
    EXPECT_EQ(battle().supply.passCount, 2);
    EXPECT_FALSE(battle().MainButtons[MainButton::SupplyBox].enabled);
    const float next = battle().timers[TimerId::Airship].remaining;
    EXPECT_GE(next, kMinuteMs - 100);
    EXPECT_LE(next, 2 * kMinuteMs);
}

TEST_F(SkyTest, ATappedBoxFallsStraightDownAndLandsInItsThirtyThirdFrameWhileTheAirshipHurriesOff) {
    Start();
    battle().StartTimer(TimerId::Airship, 0);
    Frames(100);
    Tap(MainButton::SupplyBox);
    const SupplyDrop& supply = battle().supply;
    const float x = supply.boxX;
    const float airshipX = supply.airshipX;
    Frames(1);
    EXPECT_NEAR(std::abs(supply.airshipX - airshipX), 6 * battle().at.scale, 0.01);
    EXPECT_EQ(1 + FramesUntil([&] { return !supply.boxFalling; }), 33);
    EXPECT_EQ(supply.boxX, x);
    EXPECT_EQ(data().shopData[ShopRowCrossFire2Min].owned, 1) << "the first box";
}

}  // namespace
