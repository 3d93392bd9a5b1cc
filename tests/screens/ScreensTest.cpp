/*
 * Runs the logo and opening screens on their own, one Update at a time, on a device with fake
 * files, audio and Java calls. Start sets up a screen on the fixture's shared layer, sound and
 * fade. A test then counts Updates until the returned screen id changes, or draws and takes the
 * sprites away again. The expected values are update counts, positions and black levels, so a
 * change in timing or layout shows up here.
 */
#include <gmock/gmock.h>

#include "data/UserData.h"
#include "framework/SoundEngine.h"
#include "framework/Tick.h"
#include "screens/Logo.h"
#include "screens/Opening.h"
#include "support/DrawingPlatform.h"

namespace {

using engine::Point;
using testing::ElementsAre;

struct ScreensTest : testing::Test, DrawingPlatform {
    ScreensTest() {
        for (const std::string name :
             {"Logo/title_logo1", "Logo/all", "Tank/Result/opening_1", "Tank/Result/opening_2"}) {
            AddPicture(files, "Texture/" + name + ".qvi");
        }
        std::vector<std::string> texts{"first page", "second page"};
        // Padding with empty texts puts "Tank" at index 16 and the Korean text at 17, while the
        // two pages stay at 0 and 1.
        texts.resize(16);
        texts.insert(texts.end(), {"Tank", "가나다라마바사아자차카"});
        AddStringTable(files, "Data/string_en.xml", texts);
        // The base class initialised the layer while the string table was still empty, so this is
        // done again now that it has texts.
        layer.Init(&root, LanguageCode::Other);
        java.AnswerTextImages(300, 200);
        userData->Init();
        sound.Init();
        sound.options = &userData->optionData;
    }

    template <typename Screen>
    Screen Start() {
        Screen screen;
        screen.userData = userData.get();
        screen.Init(&layer, &sound, &fade);
        return screen;
    }

    // How many Updates it takes until the screen asks for the given one.
    template <typename Screen>
    static int UpdatesUntil(Screen& screen, ScreenId next) {
        // Counts the Update that returns the wanted screen: 1 means the very first. If it never
        // comes, the result is 1000.
        int updates = 1;
        while (screen.Update() != next && updates < 1000) {
            ++updates;
        }
        return updates;
    }

    template <typename Screen>
    std::vector<Point> PlacesDrawn(Screen& screen) {
        screen.Draw();
        std::vector<Point> places;
        for (const engine::Sprite& sprite : TakeFrame()) {
            places.push_back(sprite.position);
        }
        return places;
    }

    // Declared before sound and so destroyed after it, because sound.options points into this
    // object.
    std::unique_ptr<UserData> userData = std::make_unique<UserData>();
    SoundEngine sound;
};

TEST_F(ScreensTest, TheLogoSignsInAndHandsOverOnItsThirtySixthUpdate) {
    auto logo = Start<Logo>();
    // The table holds eleven Korean syllables and nine are sent to be rendered: 27 bytes of UTF-8,
    // cut between whole characters.
    EXPECT_THAT(java.ArgumentsOf("setStringImage"), ElementsAre("Tank", "가나다라마바사아자"));
    EXPECT_EQ(java.CountOf("setStringLineGap"), 0);
    EXPECT_EQ(java.calls.back().method, "gameServicesSignIn");
    EXPECT_THAT(PlacesDrawn(logo), ElementsAre(Point{540, 840}, Point{540, 984}, Point{540, 1088}));
    EXPECT_EQ(UpdatesUntil(logo, ScreenId::Opening), 36);
}

TEST_F(ScreensTest, TheKoreanLogoShowsItsBadgeEvenWhenTheHostRendersNoText) {
    // With no answers the two text images drop out, leaving the logo picture and the badge at the
    // top left.
    java.answers.clear();
    userData->language = LanguageCode::Korean;
    auto logo = Start<Logo>();
    EXPECT_THAT(PlacesDrawn(logo), ElementsAre(Point{540, 840}, Point{60, 70}));
}

TEST_F(ScreensTest, TheOpeningTellsBothPagesToItsMusic) {
    auto opening = Start<Opening>();
    EXPECT_EQ(audio.music, "Sound/bgm_opening.mp3");
    EXPECT_THAT(java.ArgumentsOf("setStringImage"), ElementsAre("first page", "second page"));
    EXPECT_THAT(PlacesDrawn(opening), ElementsAre(Point{540, 560}, Point{540, 1010}, Point{540, 960}));

    // Each row continues where the last one stopped, so the checks fall after updates 15, 16, 235,
    // 236, 252 and 456. Black fades to 0, rises to 240, is full at 255 when the second picture
    // appears, then clears and rises again. The update after the table is the 457th and hands over
    // to the battle.
    const std::tuple<int, const char*, int> updatesPictureAndBlack[] = {
        {15, "opening_1", 105}, {1, "opening_1", 0},  {219, "opening_1", 240},
        {1, "opening_2", 255},  {16, "opening_2", 0}, {204, "opening_2", 234},
    };
    for (const auto& [updates, picture, black] : updatesPictureAndBlack) {
        for (int i = 0; i < updates; ++i) {
            ASSERT_EQ(opening.Update(), ScreenId::Opening);
        }
        opening.Draw();
        const auto frame = TakeFrame();
        EXPECT_THAT(frame.at(0).texture->name, testing::HasSubstr(picture));
        // The third sprite is the black cover. A frame without it counts as black level 0.
        EXPECT_EQ(frame.size() == 3 ? frame[2].color.alpha : 0, black);
    }
    EXPECT_EQ(opening.Update(), ScreenId::Battle);
}

TEST_F(ScreensTest, TouchesCutOnlyTheHoldsShort) {
    auto opening = Start<Opening>();
    int updates = 0;
    do {
        // A touch goes in before every Update, and the opening then ends on its 58th instead of
        // its 457th.
        opening.Touch({}, TouchPhase::Move);
    } while (++updates < 1000 && opening.Update() == ScreenId::Opening);
    EXPECT_EQ(updates, 16 + 25 + 16 + 1);
}

TEST_F(ScreensTest, OnlyAPlayerWhoHasJustLeftSkipsTheOpening) {
    // The limit is exclusive: 599 seconds skips and 600 does not. A time of -5 lies in the future,
    // as after a clock set back, and does not skip either.
    const std::tuple<bool, int, bool> tutorialSecondsAgoAndSkipped[] = {
        {true, 599, true}, {true, 600, false}, {true, -5, false}, {false, 1, false}};
    for (const auto& [tutorialDone, secondsAgo, skipped] : tutorialSecondsAgoAndSkipped) {
        userData->gameData.tutorialDone = tutorialDone;
        userData->gameData.lastEnemyTick = CurrentMs() - secondsAgo * 1000;
        auto opening = Start<Opening>();
        EXPECT_EQ(PlacesDrawn(opening).empty(), skipped);
        EXPECT_EQ(UpdatesUntil(opening, ScreenId::Battle), skipped ? 1 : 457);
    }
}

TEST_F(ScreensTest, EvenASkippedOpeningTellsTheHost) {
    GameData& game = userData->gameData;
    game.tutorialDone = game.pushTimersSet = true;
    game.lastEnemyTick = CurrentMs();
    game.promotions = 1;
    const int writesBefore = files.writeCount;
    // The screen is dropped without a single Update, so everything expected below has to happen
    // during Init.
    Start<Opening>();
    EXPECT_THAT(java.Log(), ElementsAre("deletePushId()", "AdInterstitialLoad()",
                                        "igaWorksFirstTimeExperience(0)", "igaWorksRetention(0)"));
    EXPECT_FALSE(game.pushTimersSet);
    EXPECT_EQ(files.writeCount, writesBefore + 1);
    EXPECT_TRUE(audio.musicStarts.empty());
}

}  // namespace
