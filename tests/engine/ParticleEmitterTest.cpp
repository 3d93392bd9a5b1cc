/*
 * Plays particle emitters frame by frame at 30 frames a second and checks how many particles live,
 * where they are and how they look. Make writes the keys into a small property list and reads the
 * definition back from it, so the tests also cover parsing and default values. Play advances the
 * emitter and returns the live count; the quads then give place, size, turn and colour. The last
 * test checks the corners of a quad without an emitter.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/ParticleEmitter.h"

namespace {

using engine::ParticleEmitter;
using engine::Point;
using Keys = std::map<std::string, std::string>;

ParticleEmitter Make(const Keys& keys) {
    std::string xml = "<plist><dict>";
    for (const auto& [key, value] : keys) {
        // A value that starts with '<' is taken as ready-made XML, such as an array; others become
        // strings.
        xml += "<key>" + key + "</key>" + (value.starts_with('<') ? value : "<string>" + value + "</string>");
    }
    const engine::PropertyList file = engine::PropertyList::Parse(xml + "</dict></plist>").value();
    return {engine::ParticleDefinition::From(file), nullptr};
}

// The number of live particles after the frames.
std::size_t Play(ParticleEmitter& emitter, int frames) {
    for (int i = 0; i < frames; ++i) {
        emitter.Advance(1.0F / 30);
    }
    return emitter.quads().size();
}

auto IsNear(Point point, float tolerance = 0.01F) {
    // FieldsAre unpacks the point, so it must have exactly these two fields.
    return testing::FieldsAre(testing::FloatNear(point.x, tolerance), testing::FloatNear(point.y, tolerance));
}

TEST(ParticleEmitter, ABurstShowsAtOnceAndAgainAfterARestart) {
    ParticleEmitter emitter = Make({{"count", "25"}, {"life", "0.5"}});
    EXPECT_EQ(Play(emitter, 1), 25U);
    // By now 20 frames, 0.67 s, have passed since the burst, more than the life of 0.5 s.
    EXPECT_EQ(Play(emitter, 20), 0U);
    emitter.SetTotalCount(40);
    // The first burst is over, so the new count shows once the emitter starts again.
    emitter.Restart();
    EXPECT_EQ(Play(emitter, 1), 40U);
}

TEST(ParticleEmitter, SpreadsItsCountOverItsDuration) {
    ParticleEmitter emitter = Make({{"count", "60"}, {"duration", "1"}, {"life", "10"}});
    // Half of the duration gives half of the count. A life of 10 s outlasts the test, so none dies
    // before the second check.
    EXPECT_NEAR(Play(emitter, 15), 30, 1);
    EXPECT_EQ(Play(emitter, 100), 60U);
}

TEST(ParticleEmitter, AnEndlessEmitterKeepsItsCountAliveUntilStopped) {
    ParticleEmitter emitter = Make({{"count", "50"}, {"duration", "-1"}, {"life", "1"}});
    // 50 particles that live 1 s mean about 50 births a second, balanced by as many deaths.
    EXPECT_NEAR(Play(emitter, 300), 48, 2);
    emitter.Stop();
    // Without births, half a life later about half remain; after 35 frames, 1.17 s, even the
    // youngest is gone.
    EXPECT_NEAR(Play(emitter, 15), 25, 3);
    EXPECT_EQ(Play(emitter, 20), 0U);
}

TEST(ParticleEmitter, ALoneEndlessParticleIsNeverMissingOnceItsDelayIsOver) {
    ParticleEmitter emitter = Make({{"count", "1"}, {"duration", "-1"}, {"life", "0.7"}, {"delay", "0.25"}});
    // Eight frames make 0.27 s, just past the delay, and the particle shows from the next frame
    // on.
    EXPECT_EQ(Play(emitter, 8), 0U);
    for (int frame = 0; frame < 1000; ++frame) {
        // 1000 frames span some 47 lives of 0.7 s, so each successor must appear in the very frame
        // in which the old particle goes.
        ASSERT_EQ(Play(emitter, 1), 1U) << frame;
    }
}

TEST(ParticleEmitter, ACrowdIsDrawnSmallerAndSpreadOverTheFrames) {
    ParticleEmitter emitter = Make(
        {{"count", "10"}, {"startSize", "40"}, {"crowding", "0.5"}, {"frames", "4"}, {"frameRate", "30"}});
    emitter.SetTotalCount(160);
    Play(emitter, 10);
    std::set<float> lefts;
    for (const engine::ParticleQuad& quad : emitter.quads()) {
        // The count is 16 times the defined one, and 16 to the power of -0.5 is 1/4, so size 40
        // becomes 10.
        ASSERT_FLOAT_EQ(quad.size, 10);
        lefts.insert(emitter.PartOf(quad).x);
    }
    // The four parts of the texture are in use at the same moment. This also fails if no particle
    // is left, when the loop above checks nothing.
    EXPECT_THAT(lefts, testing::ElementsAre(0, 0.25F, 0.5F, 0.75F));
}

TEST(ParticleEmitter, ParticlesFollowTheirDefinition) {
    // Gravity gives 100 / 2 * 1 * 1 = 50. Drag 5 stops a speed of 100 after about 100 / 5 = 20.
    // The radial particle has turned by 90 degrees while its radius shrank halfway from 100 to 0.
    const std::pair<Keys, Point> afterOneSecond[] = {
        {{{"angle", "-90"}, {"speed", "100"}, {"x", "7"}}, {7, -100}},
        {{{"gravityY", "100"}}, {0, 50}},
        {{{"speed", "100"}, {"drag", "5"}}, {20, 0}},
        {{{"emitter", "radial"}, {"startRadius", "100"}, {"orbit", "90"}}, {0, 50}},
    };
    for (auto [keys, place] : afterOneSecond) {
        // insert leaves keys that are already there alone, and it works on the loop's own copy of
        // the case.
        keys.insert({{"count", "1"},
                     {"life", "2"},
                     {"startSize", "10"},
                     {"endSize", "30"},
                     {"spin", "45"},
                     {"endColor", "<array><real>0</real></array>"},
                     {"fadeIn", "1"}});
        ParticleEmitter emitter = Make(keys);
        // The particle is born in the first frame with age 0, so 31 frames make it 1 s old, half
        // of its life: size 10 + (30 - 10) / 2 = 20.
        ASSERT_EQ(Play(emitter, 31), 1U);
        const engine::ParticleQuad quad = emitter.quads()[0];
        EXPECT_THAT(quad.centre, IsNear(place, 2));
        EXPECT_NEAR(quad.size, 20, 0.01);
        EXPECT_NEAR(quad.rotation, 45, 0.01);
        EXPECT_NEAR(quad.color.red, 128, 1);
        EXPECT_EQ(quad.color.green, 255);
        // Half opaque at half of its life, so a fadeIn of 1 spans the whole life and is not a time
        // in seconds.
        EXPECT_NEAR(quad.color.alpha, 128, 1);
    }
}

TEST(ParticleEmitter, VariesEvenlyWithoutShiftingTheGamesRolls) {
    engine::SeedRandom(1);
    ParticleEmitter emitter = Make({{"count", "1000"}, {"x", "100"}, {"xVariance", "10"}});
    Play(emitter, 1);
    const auto [left, right] =
        std::ranges::minmax(emitter.quads(), {}, [](const auto& quad) { return quad.centre.x; });
    EXPECT_NEAR(left.centre.x, 90, 0.2);
    EXPECT_NEAR(right.centre.x, 110, 0.2);
    // The first shared roll after seeding is still the generator's first number, so the 1000
    // particles drew theirs elsewhere.
    EXPECT_EQ(engine::Random(1'000'000), engine::Random48(1).Next() % 1'000'000);
}

TEST(ParticleEmitter, AbsurdNumbersStayHarmless) {
    // 1e300 is beyond the range of a float, and 1e-44 is so small that dividing by it can
    // overflow.
    for (const char* value : {"1e300", "-1e300", "1e-44", "0", "nan"}) {
        Keys keys{{"count", "1e300"}};
        for (const char* key :
             {"duration", "life", "lifeVariance", "speed", "drag", "gravityX", "fadeIn", "fadeOut", "spin",
              "frames", "frameRate", "easeOut", "shrinkOut", "crowding", "angleStep"}) {
            keys[key] = value;
        }
        ParticleEmitter emitter = Make(keys);
        EXPECT_LE(Play(emitter, 10), std::size_t{engine::ParticleDefinition::kMaxCount});
        for (const engine::ParticleQuad& quad : emitter.quads()) {
            ASSERT_TRUE(std::isfinite(quad.Corners({})[0].x)) << value;
        }
    }
}

TEST(ParticleQuad, IsScaledAndTurnedWithItsSystem) {
    const engine::ParticleQuad quad{.centre = {10, 0}, .size = 4};
    // Scaled, the first corner (8, -2) is (16, -4); turned by 90 degrees it is (4, 16); moved by
    // (100, 200) it is (104, 216).
    EXPECT_THAT(
        quad.Corners({.position = {100, 200}, .scaleX = 2, .scaleY = 2, .rotation = 90}),
        testing::ElementsAre(IsNear({104, 216}), IsNear({104, 224}), IsNear({96, 224}), IsNear({96, 216})));
}

}  // namespace
