/*
 * Draws sprites on a 100 x 100 canvas off screen and compares single pixels of the captured
 * picture with colours worked out by hand. Pair builds the sprite, a test changes its fields, and
 * ExpectPixel draws it anew over a plain background, so no check depends on what an earlier one
 * drew. The last tests cover bad image data and the mapping from window to canvas.
 */
#include <gmock/gmock.h>

#include "desktop/Bitmap.h"
#include "desktop/SdlDisplay.h"
#include "engine/ParticleSystem.h"

namespace desktop {
namespace {

using engine::Color;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kWhite{};
constexpr Color kGrey{100, 100, 100};

class SdlDisplayTest : public testing::Test {
protected:
    // Two pixels side by side, blown up to 40 x 20 in the middle of the canvas.
    engine::Sprite Pair(Color left, Color right) {
        Bitmap picture(2, 1);
        picture.Blend(0, 0, left);
        picture.Blend(1, 0, right);
        return {.texture = display.Decode(picture.EncodeBmp(), ""),
                .position = {50, 50},
                .scaleX = 20,
                .scaleY = 20};
    }

    void ExpectPixel(const engine::Sprite& sprite, Color background, int x, int y, Color expected) {
        display.Draw({&sprite, 1}, background);
        const SurfaceHandle picture = display.Capture();
        // Rows are pitch bytes apart, which may be more than width * 3; a pixel is three bytes:
        // red, green, blue.
        const Uint8* pixel = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 3;
        EXPECT_THAT(std::vector<float>(pixel, pixel + 3),
                    testing::Pointwise(
                        testing::FloatNear(2),
                        std::vector<float>{1.0F * expected.red, 1.0F * expected.green, 1.0F * expected.blue}))
            << "at " << x << ", " << y;
    }

    SdlDisplay display{{100, 100}, SdlDisplay::Mode::OffScreen};
};

TEST_F(SdlDisplayTest, PlacesFlipsTurnsAndCutsAPicture) {
    engine::Sprite sprite = Pair(kRed, kBlue);
    // The picture covers x 30 to 69 and y 40 to 59, so these are its first and last pixels and the
    // first one beyond.
    ExpectPixel(sprite, kGrey, 30, 40, kRed);
    ExpectPixel(sprite, kGrey, 69, 59, kBlue);
    ExpectPixel(sprite, kGrey, 70, 50, kGrey);
    sprite.rotation = 90;
    // A quarter turn clockwise carries the left half to the top: offset (-18, 0) from the centre
    // becomes (0, -18).
    ExpectPixel(sprite, kGrey, 50, 32, kRed);
    sprite.flipX = true;
    ExpectPixel(sprite, kGrey, 50, 32, kBlue);

    sprite = Pair(kRed, kBlue);
    // The cut leaves one texel, 20 x 20 around the centre, so x = 61 already shows the background.
    sprite.textureRect = {1, 0, 1, 1};
    ExpectPixel(sprite, kGrey, 55, 50, kBlue);
    ExpectPixel(sprite, kGrey, 61, 50, kGrey);
}

TEST_F(SdlDisplayTest, TintsFadesAndBlends) {
    engine::Sprite sprite = Pair({200, 200, 200, 128}, kWhite);
    sprite.color = {255, 0, 255, 128};
    // Tinting gives (200, 0, 200), and the alphas multiply to 128/255 * 128/255, about 0.25. Red
    // is 100 * 0.75 + 200 * 0.25 = 125, green 75.
    ExpectPixel(sprite, kGrey, 32, 50, {125, 75, 125});
    sprite.blend = engine::Blend::Additive;
    // The background keeps its full weight: 100 + 200 * 0.25 = 150.
    ExpectPixel(sprite, kGrey, 32, 50, {150, 100, 150});
    sprite.blend = engine::Blend::MultiplyOver;
    // The source is multiplied by the background first: 200 * 100 / 255 is 78, and 75 + 78 * 0.25
    // is about 95.
    ExpectPixel(sprite, kGrey, 32, 50, {95, 75, 95});
}

TEST_F(SdlDisplayTest, DrawsEveryParticleOfASystemAtItsPlace) {
    engine::ParticleDefinition burst;
    burst.blend = engine::Blend::Additive;
    burst.count = 3;
    burst.life = {1};
    burst.startSize = burst.endSize = {10};
    burst.startColor = burst.endColor = {{{1}, {0}, {0}, {0.2F}}};
    const auto system = std::make_shared<engine::ParticleSystem>();
    system->AddLayer({burst, Pair(kWhite, kWhite).texture});
    system->Advance(0.1F);

    const engine::Sprite sprite{.particles = system, .position = {20, 70}, .scaleX = 2, .scaleY = 2};
    // Three particles lie on one spot, each adding 0.2 * 255 = 51 to red: 100 + 153 = 253, so a
    // missing one would show. Size 10 at scale 2 spans x 10 to 30.
    ExpectPixel(sprite, kGrey, 28, 62, {253, 100, 100});
    ExpectPixel(sprite, kGrey, 32, 62, kGrey);
}

TEST_F(SdlDisplayTest, ATransparentNeighbourLeavesNoDarkFringe) {
    // At x = 50 filtering mixes both texels. Averaging colour apart from alpha would give
    // half-transparent grey, about 191 over white.
    ExpectPixel(Pair(kWhite, {0, 0, 0, 0}), kWhite, 50, 50, kWhite);
}

TEST_F(SdlDisplayTest, WhatIsNoImageGivesNoTexture) {
    EXPECT_FALSE(display.Decode({}, ""));
    EXPECT_FALSE(display.Decode(BmpHeader(8, 8), ""));
}

TEST_F(SdlDisplayTest, ThePointerIsMappedThroughTheLetterbox) {
    display.ShowWindow("", engine::Size{600, 400});
    EXPECT_EQ(display.ToCanvas({100, 0}), (engine::Point{0, 0}));
    // The square canvas is scaled by 4 to 400 x 400, with bars of 100 at the left and right: (400
    // - 100) / 4 = 75.
    EXPECT_EQ(display.ToCanvas({400, 100}), (engine::Point{75, 25}));
}

}  // namespace
}  // namespace desktop
