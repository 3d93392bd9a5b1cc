/*
 * Runs the director on a fake platform and counts what reaches the scene. The fixture starts a
 * scene with one counting layer and a callback due at each frame, so ticks, input events and drawn
 * sprites can be compared with exact numbers. A separate test holds the engine's random numbers
 * against the C library's.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/Random.h"
#include "support/FakePlatform.h"

namespace {

using testing::ElementsAre;

struct CountingLayer : engine::ColorLayer {
    void OnTouchesBegan(std::span<const engine::Touch>) override { ++events; }
    void OnKeyReleased(engine::KeyCode) override { ++events; }

    int events = 0;
};

struct DirectorTest : testing::Test, FakePlatform {
    DirectorTest() {
        auto made = std::make_unique<CountingLayer>();
        // The pointer is taken before ownership moves into the scene. A test still reads through
        // it after End, so it relies on the scene living on.
        layer = made.get();
        layer->touchEnabled = layer->keypadEnabled = true;
        director->frameInterval = 1.0F / 30;
        director->scheduler.Schedule(layer, 1.0F / 30, [this](float) { ++ticks; });
        director->RunScene({std::move(made)});
    }

    // Worth one tick and two events when the scene is running.
    void RunFrameWithInput() {
        RunFrames(1);
        Tap({});
        director->HandleKeyReleased(engine::KeyCode::Back);
    }

    CountingLayer* layer;
    int ticks = 0;
};

TEST_F(DirectorTest, NeverSkipsATickAtTheFrameInterval) {
    RunFrames(10'000);
    // The callback's interval equals the frame's, so a rounding error gathered over the frames
    // would show as a lost tick.
    EXPECT_EQ(ticks, 10'000);
    EXPECT_EQ(display.frameCount, 10'000);
}

TEST_F(DirectorTest, NothingReachesAPausedOrEndedScene) {
    director->Pause();
    RunFrameWithInput();
    EXPECT_EQ(ticks + layer->events, 0);

    director->Resume();
    RunFrameWithInput();
    director->End();
    RunFrameWithInput();
    // One tick, not two: time spent paused is not made up after Resume.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(layer->events, 2);
}

TEST_F(DirectorTest, DrawsByZOrderAndThenByCallOrder) {
    const engine::TexturePtr texture = std::make_shared<engine::Texture>();
    float call = 0;
    for (const int zOrder : {5, 1, 2, 1, 5, 0}) {
        layer->AddSprite({.texture = texture, .position = {call++, 0}, .zOrder = zOrder});
    }
    // A sprite without a texture is not drawn; otherwise a seventh entry would appear below.
    layer->AddSprite({});
    RunFrames(1);

    std::vector<float> calls;
    for (const engine::Sprite& sprite : display.sprites) {
        calls.push_back(sprite.position.x);
    }
    // Order 0 is call 5, order 1 is calls 1 and 3, order 2 is call 2, order 5 is calls 0 and 4.
    EXPECT_THAT(calls, ElementsAre(5, 1, 3, 2, 0, 4));
}

TEST(Random, RollsAsTheSystemsGeneratorDoes) {
    // srand48 uses the low 32 bits of its seed, and the last seed is larger than that.
    for (const long seed : {0L, 1'700'000'000L, 5'000'000'000L}) {
        engine::SeedRandom(seed);
        srand48(seed);
        // These must not use up a roll, or the comparison with lrand48 below would be out of step.
        EXPECT_EQ(engine::Random(0), 0);
        EXPECT_EQ(engine::Random(-3), 0);
        for (int n = 1; n < 1'000'000'000; n *= 2) {
            ASSERT_EQ(engine::Random(n + 1), lrand48() % (n + 1));
        }
    }
}

}  // namespace
