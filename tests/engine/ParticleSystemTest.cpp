/*
 * Drives ParticleSystem objects of a single layer through fixed steps of 1/30 s and checks the
 * quads they leave. The path is the same in most tests: keys become a property list, this becomes
 * a definition, and Advance turns it into live particles. Births, ageing and deaths happen in
 * Advance alone, so a test controls time by its number of frames. Counts are exact where particles
 * start together and have a tolerance where births are spread over time.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/ParticleSystem.h"

namespace {

using engine::ParticleSystem;
using engine::Point;
using Keys = std::map<std::string, std::string>;

ParticleSystem Make(const Keys& keys) {
    std::string xml = "<plist><dict>";
    for (const auto& [key, value] : keys) {
        // Arrays are passed in as finished XML, recognised by their '<'; plain values are wrapped
        // in a string element.
        xml += "<key>" + key + "</key>" + (value.starts_with('<') ? value : "<string>" + value + "</string>");
    }
    // value() throws if the text does not parse, so a mistake in a key fails the test at once.
    const engine::PropertyList file = engine::PropertyList::Parse(xml + "</dict></plist>").value();
    return {engine::ParticleDefinition::From(file), nullptr};
}

// The number of live particles after the frames.
std::size_t Play(ParticleSystem& system, int frames) {
    for (int i = 0; i < frames; ++i) {
        // The step is a float, so sums of many steps are slightly off; the limits in the tests
        // leave room for it.
        system.Advance(1.0F / 30);
    }
    return system.quads().size();
}

auto IsNear(Point point, float tolerance = 0.01F) {
    return testing::FieldsAre(testing::FloatNear(point.x, tolerance), testing::FloatNear(point.y, tolerance));
}

TEST(ParticleSystem, ABurstShowsAtOnceAndAgainAfterARestart) {
    ParticleSystem system = Make({{"count", "25"}, {"life", "0.5"}});
    // Without a duration the whole count is born in the first step.
    EXPECT_EQ(Play(system, 1), 25U);
    EXPECT_EQ(Play(system, 20), 0U);
    // The count is changed before Restart so that the new burst is born with it.
    system.SetTotalCount(40);
    system.Restart();
    EXPECT_EQ(Play(system, 1), 40U);
}

TEST(ParticleSystem, SpreadsItsCountOverItsDuration) {
    ParticleSystem system = Make({{"count", "60"}, {"duration", "1"}, {"life", "10"}});
    // 15 frames are 0.5 s of a 1 s duration: 60 / 2 = 30, give or take the one due at the
    // boundary.
    EXPECT_NEAR(Play(system, 15), 30, 1);
    EXPECT_EQ(Play(system, 100), 60U);
}

TEST(ParticleSystem, AnEndlessEmitterKeepsItsCountAliveUntilStopped) {
    ParticleSystem system = Make({{"count", "50"}, {"duration", "-1"}, {"life", "1"}});
    // After 10 s, ten lives, births and deaths are in balance just below the defined count.
    EXPECT_NEAR(Play(system, 300), 48, 2);
    // Stop ends the births but leaves the living to age: 50 a second over the remaining 0.5 s of
    // births is 25.
    system.Stop();
    EXPECT_NEAR(Play(system, 15), 25, 3);
    EXPECT_EQ(Play(system, 20), 0U);
}

TEST(ParticleSystem, ParticlesFollowTheirDefinition) {
    // Each case sets the keys that move the particle; the shared keys below add size, turn and
    // colour. Angle -90 points towards negative y, so speed 100 leads from (7, 0) to (7, -100) in
    // 1 s.
    const std::pair<Keys, Point> afterOneSecond[] = {
        {{{"angle", "-90"}, {"speed", "100"}, {"x", "7"}}, {7, -100}},
        {{{"gravityY", "100"}}, {0, 50}},
        {{{"speed", "100"}, {"drag", "5"}}, {20, 0}},
        {{{"emitter", "radial"}, {"startRadius", "100"}, {"orbit", "90"}}, {0, 50}},
    };
    for (auto [keys, place] : afterOneSecond) {
        keys.insert({{"count", "1"},
                     {"life", "2"},
                     {"startSize", "10"},
                     {"endSize", "30"},
                     {"spin", "45"},
                     {"endColor", "<array><real>0</real></array>"},
                     {"fadeIn", "1"}});
        ParticleSystem system = Make(keys);
        // A failed count ends the test here, before quads()[0] could read from an empty list.
        ASSERT_EQ(Play(system, 31), 1U);
        const engine::ParticleQuad quad = system.quads()[0];
        // The wide tolerance covers motion summed in steps, and drag, where 20 * (1 - e^-5) is
        // 19.87 and not quite 20.
        EXPECT_THAT(quad.centre, IsNear(place, 2));
        EXPECT_NEAR(quad.size, 20, 0.01);
        EXPECT_NEAR(quad.rotation, 45, 0.01);
        // The end colour gives red alone, so red is halfway from 255 to 0 while green stays at
        // 255.
        EXPECT_NEAR(quad.color.red, 128, 1);
        EXPECT_EQ(quad.color.green, 255);
        EXPECT_NEAR(quad.color.alpha, 128, 1);
    }
}

TEST(ParticleSystem, VariesEvenlyWithoutShiftingTheGamesRolls) {
    engine::SeedRandom(1);
    ParticleSystem system = Make({{"count", "1000"}, {"x", "100"}, {"xVariance", "10"}});
    Play(system, 1);
    const auto [left, right] =
        std::ranges::minmax(system.quads(), {}, [](const auto& quad) { return quad.centre.x; });
    // With 1000 particles spread evenly over 90 to 110, the outermost should come within 0.2 of
    // the ends.
    EXPECT_NEAR(left.centre.x, 90, 0.2);
    EXPECT_NEAR(right.centre.x, 110, 0.2);
    // Random48(1) repeats the seeded sequence from its start; a particle that took a shared roll
    // would make the two differ.
    EXPECT_EQ(engine::Random(1'000'000), engine::Random48(1).Next() % 1'000'000);
}

TEST(ParticleSystem, AbsurdNumbersStayHarmless) {
    for (const char* value : {"1e300", "-1e300", "1e-44", "0", "nan"}) {
        Keys keys{{"count", "1e300"}};
        for (const char* key :
             {"duration", "life", "lifeVariance", "speed", "drag", "gravityX", "fadeIn", "fadeOut", "spin"}) {
            keys[key] = value;
        }
        ParticleSystem system = Make(keys);
        // The absurd count has to be cut to kMaxCount, whatever the other keys hold.
        EXPECT_LE(Play(system, 10), std::size_t{engine::ParticleDefinition::kMaxCount});
        for (const engine::ParticleQuad& quad : system.quads()) {
            // An infinity or NaN in the centre, size or rotation would carry through to the
            // corner.
            ASSERT_TRUE(std::isfinite(quad.Corners({})[0].x)) << value;
        }
    }
}

TEST(ParticleQuad, IsScaledAndTurnedWithItsSystem) {
    const engine::ParticleQuad quad{.centre = {10, 0}, .size = 4};
    // Corners run from the one at lower x and y, along x first. The centre offset (10, 0) is
    // scaled and turned too, to (0, 20), so the quad ends up around (100, 220) with sides of 8.
    EXPECT_THAT(
        quad.Corners({.position = {100, 200}, .scaleX = 2, .scaleY = 2, .rotation = 90}),
        testing::ElementsAre(IsNear({104, 216}), IsNear({104, 224}), IsNear({96, 224}), IsNear({96, 216})));
}

}  // namespace
