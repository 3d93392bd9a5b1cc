// What crosses the sky over the battle, as the frame draws it. The window is narrower than the design, so
// that design units and pixels differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "rig/BattleRig.h"

namespace {

struct FlightTest : testing::Test, BattleRig {
    // Set on construction, so it is in place before any test calls Start. At 720 pixels the scale
    // is 2/3, and 30 design units are 20 pixels.
    FlightTest() { options.windowSize = {720, 1280}; }

    // The sprites of the last frame whose picture is the one of that name.
    std::vector<engine::Sprite> Drawn(std::string_view name) const {
        // The stem has to match in full, so "supplybox" does not also find "supplybox2".
        std::vector<engine::Sprite> drawn;
        for (const engine::Sprite& sprite : game->LastFrame().sprites) {
            if (sprite.texture && std::filesystem::path(sprite.texture->name).stem() == name) {
                drawn.push_back(sprite);
            }
        }
        return drawn;
    }

    // The one sprite of that picture drawn at the point, if there is one.
    const engine::Sprite* DrawnAt(std::string_view name, engine::Point at) {
        // The sprites are kept in `last` because the pointer returned leads into it. The next call
        // replaces them, so a result has to be used up before the next one is asked for.
        last = Drawn(name);
        for (const engine::Sprite& sprite : last) {
            if (std::abs(sprite.position.x - at.x) < 0.05F && std::abs(sprite.position.y - at.y) < 0.05F) {
                return &sprite;
            }
        }
        return nullptr;
    }

    float Scale() { return battle().at.scale; }
    // Window y grows downwards, so above means a smaller y: 140 units are about 93 pixels here.
    engine::Point Above(engine::Point at, float design) { return {at.x, at.y - design * Scale()}; }

    std::vector<engine::Sprite> last;
};

TEST_F(FlightTest, TheAirshipCarriesItsBoxFacingItsWayAndOnlyTheFirstBoxOfAGameWearsTheBadge) {
    Start();
    ASSERT_EQ(progress().supplyBoxCount, 4) << "a new game's";
    const SupplyDrop& supply = battle().supply;
    const float w = battle().at.screenW;
    const float h = battle().at.screenH;
    battle().StartTimer(TimerId::Airship, 0);
    Frames(1);
    ASSERT_TRUE(supply.airshipFlying);
    EXPECT_EQ(supply.airshipY, h / 2 - 270 * Scale());

    // Across, back, and to the middle.
    std::set<Heading> headings;
    // The middle of the second pass ends the loop. The stretch accepted is 6 units wide and the
    // airship moves 3 a frame, so it cannot step over it; if it left the sky early, the assertion
    // inside would end the test rather than let the loop run on.
    while (supply.passCount == 0 || std::abs(supply.airshipX - w / 2) > 3 * Scale()) {
        ASSERT_TRUE(supply.airshipFlying);
        const engine::Point airship{supply.airshipX, supply.airshipY};
        const bool leftward = supply.airshipDir == Heading::Leftward;
        headings.insert(supply.airshipDir);
        const engine::Sprite* ship = DrawnAt("airship", airship);
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->flipX, leftward);
        const engine::Sprite* box = DrawnAt("supplybox", Above(airship, 140));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->flipX, leftward);
        const engine::Sprite* badge = DrawnAt("new", Above(airship, 210));
        ASSERT_NE(badge, nullptr);
        EXPECT_FALSE(badge->flipX) << "its word reads the same both ways";
        Frames(1);
    }
    EXPECT_EQ(headings.size(), 2);

    // Tapped where it is drawn, it falls straight down and settles as the landed box, while the airship flies
    // on without it, twice as fast, and does not come back.
    audio.effects.clear();
    const float tappedX = supply.airshipX;
    game->Tap(Above({supply.airshipX, supply.airshipY}, 140));
    ASSERT_TRUE(supply.boxFalling);
    EXPECT_NEAR(supply.boxX, tappedX, 10 * Scale()) << "it falls from where it was tapped";
    EXPECT_TRUE(Played("sfx_support_signal"));
    const float boxX = supply.boxX;
    // The box hung 270 + 140 = 410 units above the middle, so landing at 245 makes a fall of 165
    // units.
    const float ground = h / 2 - 245 * Scale();
    int landedFrames = 0;
    float lastX = supply.airshipX;
    while (supply.airshipFlying) {
        const bool falling = supply.boxFalling;  // The frame of the landing still draws the box.
        Frames(1);
        // In the frame in which the airship leaves there is no further step to measure.
        if (!supply.airshipFlying) break;
        EXPECT_NEAR(std::abs(supply.airshipX - lastX), 6 * Scale(), 0.01);
        lastX = supply.airshipX;
        const engine::Point airship{supply.airshipX, supply.airshipY};
        EXPECT_EQ(DrawnAt("new", Above(airship, 210)), nullptr);
        EXPECT_EQ(DrawnAt("supplybox", Above(airship, 140)), nullptr);
        if (falling) {
            // While it falls, a frame shows one of two pictures: the landed one at the ground, or
            // the falling one at the box's own height.
            const bool landed = DrawnAt("supplybox2", {boxX, ground}) != nullptr;
            landedFrames += landed;
            if (!landed) {
                EXPECT_NE(DrawnAt("supplybox", {boxX, supply.boxY}), nullptr);
            }
        } else {
            EXPECT_TRUE(Drawn("supplybox").empty() && Drawn("supplybox2").empty()) << "a landed box is gone";
        }
    }
    EXPECT_NEAR(landedFrames, 20, 1) << "the last tenth of its fall at half a unit a frame";

    ASSERT_EQ(progress().supplyBoxCount, 5);
    battle().StartTimer(TimerId::Airship, 0);
    Frames(100);
    EXPECT_NE(DrawnAt("supplybox", Above({supply.airshipX, supply.airshipY}, 140)), nullptr);
    EXPECT_EQ(DrawnAt("new", Above({supply.airshipX, supply.airshipY}, 210)), nullptr);
}

TEST_F(FlightTest, AFlybyOfOneToThreeFightersCrossesDiagonallyInItsFormationAndABossFightHasThree) {
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "in a boss fight" : "in a wave");
        Start(boss ? Preparation(SetBossFight) : Preparation());
        const Flyby& flyby = battle().flyby;
        const float w = battle().at.screenW;
        const float h = battle().at.screenH;
        std::set<int> formations;
        std::set<Heading> headings;
        float lowest = h;
        float highest = 0;
        // LaunchFlyby is called without running frames, just to collect its random choices. If the
        // three sizes are equally likely, sixty launches miss one of them about once in twelve
        // billion runs.
        for (int launch = 0; launch < 60; ++launch) {
            battle().LaunchFlyby();
            formations.insert(flyby.flybyPlanes);
            lowest = std::min(lowest, flyby.flybyY);
            highest = std::max(highest, flyby.flybyY);
        }
        EXPECT_EQ(formations, (boss ? std::set{3} : std::set{1, 2, 3}));
        // In window pixels below the middle, whatever the window's width.
        EXPECT_GE(lowest, h / 2 + 260);
        EXPECT_LT(highest, h / 2 + 410);
        EXPECT_GT(highest - lowest, 100);

        // The heading is the launch's choice, so flybys are run to their end until both headings
        // have been seen.
        while (headings.size() < 2) {
            audio.effects.clear();
            battle().StartTimer(TimerId::Flyby, 0);
            Frames(1);
            ASSERT_TRUE(flyby.flybyOn);
            EXPECT_TRUE(Played("sfx_ambience_plane"));
            const Heading heading = flyby.flybyDir;
            const float sign = heading == Heading::Rightward ? 1 : -1;
            headings.insert(heading);
            // The first frame has already made one step of 30 units from a start 400 units outside
            // the near edge. Rightward that gives -370 units, or -246.7 pixels; leftward, 720 +
            // 246.7 = 966.7.
            EXPECT_FLOAT_EQ(flyby.flybyX, sign * (-w / 2 - 400 * Scale()) + w / 2 + sign * 30 * Scale());
            int frames = 0;
            for (; flyby.flybyOn; ++frames) {
                const int planes = flyby.flybyPlanes;
                const engine::Point lead{flyby.flybyX, flyby.flybyY};
                // A group of n planes fills the first n places. The second flies 350 units ahead
                // of the leader and the third 175 behind it, both 350 lower.
                const engine::Point formation[] = {lead,
                                                   {lead.x + sign * 350 * Scale(), lead.y + 350 * Scale()},
                                                   {lead.x - sign * 175 * Scale(), lead.y + 350 * Scale()}};
                ASSERT_EQ(std::ssize(Drawn("ju_87")), planes);
                for (int plane = 0; plane < planes; ++plane) {
                    const engine::Sprite* fighter = DrawnAt("ju_87", formation[plane]);
                    ASSERT_NE(fighter, nullptr) << "plane " << plane;
                    EXPECT_EQ(fighter->flipX, heading == Heading::Leftward);
                }
                Frames(1);
                if (flyby.flybyOn) {
                    EXPECT_NEAR(flyby.flybyX - lead.x, sign * 30 * Scale(), 0.01);
                    EXPECT_NEAR(flyby.flybyY - lead.y, -30 * Scale(), 0.01);
                }
            }
            // Out past the far side: 800 units to the right, 600 to the left.
            const float crossing = heading == Heading::Rightward ? w + 1200 * Scale() : w + 1000 * Scale();
            // Counting the 400 units before the near edge, rightward it is 720 + 800 = 1520 pixels
            // at 20 a frame, or 76 frames; leftward it is 1386.7, or about 69.
            EXPECT_NEAR(frames, crossing / (30 * Scale()), 1.5);
        }
    }
}

TEST_F(FlightTest, TheBomberClimbsOverTheScreenWithItsPropellersTurningAndItsBombsLandOnTheEnemy) {
    Start([](UserData& data) { SetLateGame(data, 1); });
    const float w = battle().at.screenW;
    // The place is worked out here apart from the battle, one step of 90 units a frame. With a
    // window 1280 high, it starts at 2304.7 and moves 60 pixels a frame, so it passes -341.3,
    // which is 512 units above the top, in the 45th frame, at -395.3.
    float y = battle().at.screenH + 1537 * Scale();
    // Offsets from the bomber's centre in design units, and the frames by which each propeller's
    // cycle runs ahead.
    const struct {
        float x;
        float y;
        int phase;
    } propellers[] = {{-427, -522, 0}, {-197, -556, 2}, {197, -556, 7}, {427, -522, 4}};
    battle().GetGiftBoxReward(GiftKind::AirStrike, 0);
    for (int frame = 0; data().skillData[SkillAirStrike].state == SkillStateInUse; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        ASSERT_LT(frame, 60);
        Frames(1);
        y -= 90 * Scale();
        ASSERT_NE(DrawnAt("b17", {w / 2, y}), nullptr);
        // Three pictures, three frames each.
        for (const auto& [x, below, phase] : propellers) {
            // The remainder is taken before the division: with phase 7, frames 0 and 1 give 7 / 3
            // and 8 / 3, so picture 3, and frame 2 gives 0, so picture 1.
            const std::string picture = "b17_prop_00" + std::to_string(1 + (frame + phase) % 9 / 3);
            EXPECT_NE(DrawnAt(picture, {w / 2 + x * Scale(), y + below * Scale()}), nullptr) << picture;
        }
    }
    EXPECT_LT(y, -512 * Scale());
    EXPECT_GE(y, -(512 + 90) * Scale()) << "it drops its bombs as soon as it has left the top";

    const ParticleSlot& blast = battle().particles.particleSlots[Index(ParticleId::AirStrikeBlast)];
    EXPECT_TRUE(blast.active);
    EXPECT_EQ(blast.position, battle().EnemyPoint());
    const double damage = data().getSkillEffect(SkillAirStrike);
    const auto number = std::ranges::find(battle().damageNumbers, damage, &DamageNumber::value);
    ASSERT_NE(number, battle().damageNumbers.end());
    EXPECT_FALSE(number->critical);
}

}  // namespace
