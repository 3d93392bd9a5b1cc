#include <gmock/gmock.h>

#include <limits>

#include "app/State.h"
#include "play/PlayTest.h"

namespace {

struct HudTest : PlayTest {
    // What `draw` adds to the frame, as "glyph@x" from left to right.
    std::string Glyphs(const std::function<void()>& draw) {
        game->GetState().CleanLayer();
        draw();
        return GlyphsAt(
            GlyphsByX(battle().layer->rootLayer->sprites(), [](const engine::Sprite&) { return true; }));
    }
};

TEST_F(HudTest, NumbersAreLaidOutGlyphByGlyph) {
    Start();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        NumberStyle style;
        const char* glyphs;
    } cases[] = {
        {0, {.align = NumberAlign::Right}, "0@0"},
        {999.9, {}, "9@-16 9@0 9@16"},
        {25, {NumberFont::Size24, NumberDecoration::Seconds}, "2@-8 5@8 s@24"},
        {7, {.decoration = NumberDecoration::Plus}, "plus@-22 7@0"},
        {1050, {.align = NumberAlign::Left}, "1@8 point@24 0@40 5@56 a@78"},
        {12'345'678, {.align = NumberAlign::Right}, "1@-94 2@-78 point@-62 3@-46 4@-30 b@-8"},
        {2.5e81, {.font = NumberFont::Critical}, "2@-133 point@-83 5@-33 0@17 a@75 a@133"},
        {-1e30, {}, ""},
        {kInfinity, {.align = NumberAlign::Left}, "1@8 7@24 9@40 point@56 7@72 6@88 c@110 x@132"},
    };
    for (const auto& [value, style, glyphs] : cases) {
        EXPECT_EQ(Glyphs([&] { battle().DrawDoubleNumber(value, {}, style); }), glyphs) << value;
    }
    EXPECT_EQ(Glyphs([&] { battle().DrawNumber(1'000'000'000, {}); }), "");
    EXPECT_EQ(Glyphs([&] { battle().DrawTimeNumber(TimeNumberMode::MinutesSeconds, 1, 5, 7, {}); }),
              "0@-35 5@-15 colon@0 0@15 7@35");

    const std::pair<double, const char*> texts[] = {
        {999.9, "999"}, {1005, "1.00A"}, {1'999'999, "1.99B"}, {5.5e78, "5.50Z"}, {1.251e159, "1.25BA"}};
    for (const auto& [value, text] : texts) {
        EXPECT_EQ(battle().DrawDoubleNumberText(value), text);
    }
}

// The HUD shows what has been earned in steps: a tenth of the gold, and a tenth and one of the gems, every
// third frame.
TEST_F(HudTest, AGainCountsUpInTenStepsEveryThirdFrame) {
    Start();
    const double gold = data().gold;
    const int gems = progress().gems;
    battle().AddGold(1000, GoldKind::Plain);
    battle().AddGem(25);
    std::vector<std::pair<int, double>> goldSteps = {{0, battle().ShownGold() - gold}};
    std::vector<std::pair<int, int>> gemSteps = {{0, battle().ShownGems() - gems}};
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1);
        const double shownGold = battle().ShownGold() - gold;
        const int shownGems = battle().ShownGems() - gems;
        if (goldSteps.empty() || goldSteps.back().second != shownGold)
            goldSteps.emplace_back(frame, shownGold);
        if (gemSteps.empty() || gemSteps.back().second != shownGems) gemSteps.emplace_back(frame, shownGems);
    }
    ASSERT_EQ(goldSteps.size(), 11U);
    ASSERT_EQ(gemSteps.size(), 10U);
    for (std::size_t step = 1; step < goldSteps.size(); ++step) {
        if (step > 1) {
            EXPECT_EQ(goldSteps[step].first - goldSteps[step - 1].first, 3);
        }
        EXPECT_DOUBLE_EQ(goldSteps[step].second, 100.0 * static_cast<double>(step));
    }
    for (std::size_t step = 1; step < gemSteps.size(); ++step) {
        EXPECT_EQ(gemSteps[step].second, std::min(3 * static_cast<int>(step), 25));
    }
}

TEST_F(HudTest, ASixthMessageTakesThePlaceOfTheOldestWhileAPinnedOneStays) {
    Start();
    battle().SetInstanceMessage(StringId::MessageCrossFireRunning);
    for (int message = 0; message < 6; ++message) {
        battle().SetInstanceMessage(StringId::MessageHqUnitBuilt + message);
    }
    EXPECT_FALSE(ShowsMessage(StringId::MessageHqUnitBuilt));
    for (const InstantMessage& message : battle().messages) {
        if (!message.on) continue;
        EXPECT_EQ(message.order,
                  message.pinned ? 0 : Index(message.stringId) - Index(StringId::MessageHqUnitBuilt));
    }
    Frames(201);
    EXPECT_TRUE(ShowsMessage(StringId::MessageTankJoined));
    Frames(1);
    EXPECT_FALSE(ShowsMessage(StringId::MessageTankJoined));
    EXPECT_TRUE(ShowsMessage(StringId::MessageCrossFireRunning));
}

TEST_F(HudTest, AMessageThatReplacesTheTopOneAsItLeavesPutsTheStackBackInPlace) {
    Start();
    battle().SetInstanceMessage(StringId::MessageHqUnitBuilt);
    Frames(100);
    for (int message = 1; message < 5; ++message) {
        battle().SetInstanceMessage(StringId::MessageHqUnitBuilt + message);
    }
    Frames(95);
    ASSERT_LT(battle().messageScroll, 0) << "the top message is leaving";
    battle().SetInstanceMessage(StringId::MessageHqUnitBuilt + 5);
    Frames(1);
    EXPECT_EQ(battle().messageScroll, 0);
    EXPECT_FALSE(ShowsMessage(StringId::MessageHqUnitBuilt));
}

TEST_F(HudTest, AMessageThatAgesOutBelowTheLeavingTopOnePutsTheStackBackInPlace) {
    Start();
    battle().SetInstanceMessage(StringId::MessageCrossFireRunning);
    Frames(5);
    battle().SetInstanceMessage(StringId::MessageHqUnitBuilt);
    Frames(195);
    // The cross-fire ends, so its message at the top begins to leave; the one below it, which does not wait
    // for a timer, has been shown for longer and goes first.
    battle().messages[MessageSlot::CrossFire].pinned = false;
    std::vector<float> lifts;
    for (int frame = 0; frame < 11; ++frame) {
        Frames(1);
        lifts.push_back(battle().messageScroll);
    }
    EXPECT_THAT(lifts, testing::ElementsAre(-5, -10, -15, -20, -25, -30, -5, -10, -15, -20, 0));
    EXPECT_FALSE(ShowsMessage(StringId::MessageCrossFireRunning));
}

TEST_F(HudTest, TheHitPointBarShortensFromTheRightAndTimesKeepTheirShapeInANarrowWindow) {
    options.windowSize = {720, 1560};
    Start();
    EXPECT_EQ(Glyphs([&] { battle().DrawTimeNumber(TimeNumberMode::MinutesSeconds, 1, 5, 7, {}); }),
              "0@-23 5@-10 colon@0 0@10 7@23");
    data().curHP = data().enemyHP / 2;
    Frames(1);
    const engine::Sprite* bar = FindSprite("top_gage_hp");
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->textureRect.width, 251);
    EXPECT_NEAR(bar->position.x - bar->textureRect.width * bar->scaleX / 2, 360 - 251 * 2.0 / 3, 0.01);
}

}  // namespace

namespace {

TEST_F(HudTest, TenDamageNumbersAtATimeRiseForTwentyThreeFrames) {
    Start();
    const auto shown = [this] {
        return std::ranges::count_if(battle().damageNumbers, [](const DamageNumber& number) {
            return number.value != DamageNumber::kFree;
        });
    };
    for (int hit = 0; hit < 11; ++hit) {
        battle().SetDamageNumber(hit, hit % 2 == 0);
    }
    EXPECT_EQ(shown(), DamageNumber::kSlots);
    Frames(22);
    EXPECT_EQ(shown(), DamageNumber::kSlots);
    Frames(1);
    EXPECT_EQ(shown(), 0);
    battle().SetDamageNumber(7, false);
    EXPECT_EQ(battle().damageNumbers[0].posY, battle().EnemyPoint().y);
}

}  // namespace
