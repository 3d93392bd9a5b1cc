/*
 * Draws through the layer, the fade and buttons on a platform without a screen, and checks the
 * sprites that each frame collects. Drawing calls only queue sprites; TakeFrame hands over the
 * queue, so a test draws first, takes the frame once and then looks at positions, scales, colours
 * and blending. The fixture supplies the layer, the root and the fade, and one empty texture
 * serves as the picture wherever its content does not matter.
 */
#include <gmock/gmock.h>

#include "framework/CButton.h"
#include "support/DrawingPlatform.h"

namespace {

using engine::Blend;
using engine::Color;
using engine::Point;
using testing::ElementsAre;

struct DrawingTest : testing::Test, DrawingPlatform {
    void Resize(engine::Size window) {
        // The layer is initialised after the reboot, so that it takes its scales from the new
        // window and not from the former one.
        Reboot(window);
        layer.Init(&root, LanguageCode::Other);
    }

    engine::TexturePtr picture = std::make_shared<engine::Texture>();
};

TEST_F(DrawingTest, SpritesScaleWithTheWidthAndBackgroundsCoverTheWindow) {
    // Sprites scale by width / 1080, backgrounds by the larger of width / 1080 and height / 1920.
    // For 1080 x 2340 that gives 1 and 2340 / 1920 = 1.21875, for 1200 x 1920 both are 1.1111.
    const float cases[][4] = {
        {720, 1280, 0.6667F, 0.6667F}, {1080, 2340, 1, 1.21875F}, {1200, 1920, 1.1111F, 1.1111F}};
    for (const auto& [width, height, design, background] : cases) {
        Resize({width, height});
        layer.Draw(picture, {3, 4}, 2);
        layer.DrawBg(picture, {});
        const auto frame = TakeFrame();
        EXPECT_EQ(frame.at(0).position, (Point{3, 4}));
        EXPECT_NEAR(frame.at(0).scaleX, 2 * design, 0.001);
        EXPECT_NEAR(frame.at(1).scaleY, background, 0.001);
    }
}

TEST_F(DrawingTest, TintsAndOpacitiesFollowTheirRules) {
    layer.DrawSetColorImage(picture, {}, {150, 150, 150, 9});
    layer.DrawSetColorImage(picture, {}, {255, 0, 0});
    layer.Alpha_Effect(picture, {}, 30, 127.9F, 1, true);
    // Opacity keeps only its low eight bits, so 260 becomes 260 - 256 = 4, whereas the fraction of
    // 127.9 above is simply dropped.
    layer.Overlay_Effect_White(picture, {}, 0, 260);
    const auto frame = TakeFrame();
    EXPECT_EQ(frame.at(0).color, (Color{150, 150, 150, 255}));
    EXPECT_EQ(frame.at(1).color, Color{});
    EXPECT_EQ(frame.at(2).color.alpha, 127);
    EXPECT_TRUE(frame.at(2).flipX && frame.at(2).rotation == 30 && frame.at(2).blend == Blend::Normal);
    EXPECT_EQ(frame.at(3).color.alpha, 4);
    EXPECT_EQ(frame.at(3).blend, Blend::Additive);
}

TEST_F(DrawingTest, OnlyKoreanHasItsOwnStringsAndAWrongIndexIsEmpty) {
    AddStringTable(files, "Data/string_en.xml", {"", "tank"});
    AddStringTable(files, "Data/string_kr.xml", {"", "전차"});
    layer.Init(&root, LanguageCode::Korean);
    EXPECT_EQ(layer.getString(1), "전차");
    layer.Init(&root, LanguageCode::Japanese);
    EXPECT_EQ(layer.getString(1), "tank");
    EXPECT_EQ(layer.getString(2), "");
    EXPECT_EQ(layer.getString(-1), "");
}

TEST_F(DrawingTest, ATextureOutlivesItsListOnlyWhileASpriteShowsIt) {
    TextureList list;
    // Empty bytes give no texture but still take index 0, which puts the real image at index 1.
    // Indexes -1 and 2 are out of range and must draw nothing.
    layer.ConvertTexture(list, engine::Bytes{}, 100);
    layer.ConvertTexture(list, FakeImage(8, 8), 100);
    const std::weak_ptr<const engine::Texture> watched = list[1];
    for (int index = -1; index < 3; ++index) {
        layer.Draw(list[index], {});
    }
    layer.Dispose_Texture(list);
    EXPECT_FALSE(watched.expired());
    // The queued sprite holds the last reference. The frame taken here is a temporary that dies
    // with this statement, and the texture with it.
    EXPECT_EQ(TakeFrame().size(), 1U);
    EXPECT_TRUE(watched.expired());
}

TEST_F(DrawingTest, TheFadeCoversEverythingForNineFrames) {
    std::vector<int> opacities;
    fade.Fade_Set();
    for (int i = 0; i < 12; ++i) {
        // The flag is read before the step, so it is still set for the ninth one. Opacity falls by
        // 30 from 255, and 255 - 8 * 30 = 15 is the last value above zero.
        EXPECT_EQ(fade.fadeActive, i < 9);
        fade.Fade_Out();
        layer.Draw(picture, {});
        if (const engine::Sprite top = TakeFrame().back(); top.texture != picture) {
            opacities.push_back(top.color.alpha);
            EXPECT_EQ(top.position, (Point{540, 960}));
            EXPECT_EQ((Point{top.scaleX, top.scaleY}), (Point{295, 505}));
        }
    }
    EXPECT_THAT(opacities, ElementsAre(255, 225, 195, 165, 135, 105, 75, 45, 15));
}

TEST_F(DrawingTest, AShortButtonReachesFurtherUntilItIsMoved) {
    CButton button;
    button.Init(picture, {100, 100}, {40, 98}, {}, 2);
    // Scaled by 2, the height 98 gives 196 and a top edge at 100 - 98 = 2. Init then moves the top
    // up by 10 and adds 40 to the height; a height of 100 gets no such extra.
    EXPECT_THAT(button.touchRect, testing::FieldsAre(60, -8, 80, 236));
    button.ResetTouchRect({100, 100});
    EXPECT_THAT(button.touchRect, testing::FieldsAre(60, 2, 80, 196));
    button.Init(picture, {100, 100}, {40, 100}, {}, 2);
    EXPECT_THAT(button.touchRect, testing::FieldsAre(60, 0, 80, 200));
}

TEST_F(DrawingTest, AButtonGlowsForAFrameAndClicksOnRelease) {
    CButton button;
    button.Init(picture, {100, 100}, {100, 100}, {}, 1);
    button.shown = false;
    EXPECT_FALSE(button.Touch({100, 100}, TouchPhase::Move));
    button.View(&layer);
    button.View(&layer);
    const auto frame = TakeFrame();
    // Two views give three sprites and not four, because the glow is drawn on top in the first
    // view only.
    ASSERT_EQ(frame.size(), 3U);
    EXPECT_EQ(frame[0].color, (Color{150, 150, 150, 255}));
    EXPECT_EQ(frame[1].color, (Color{255, 255, 255, 160}));
    EXPECT_EQ(frame[1].blend, Blend::Additive);

    // The button spans 50 to 150 with its edges included, so x = 150 still hits and 151 misses. No
    // press has to come before the release.
    EXPECT_TRUE(button.Touch({150, 50}, TouchPhase::Up));
    EXPECT_FALSE(button.Touch({151, 50}, TouchPhase::Up));
    button.enabled = false;
    button.Touch({100, 100}, TouchPhase::Down);
    EXPECT_FALSE(button.Touch({100, 100}, TouchPhase::Up));
    EXPECT_FALSE(button.pressed);
}

}  // namespace
