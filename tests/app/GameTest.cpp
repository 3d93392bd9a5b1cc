/*
 * Runs the application frame by frame on fake files, display, audio, host and director, and checks
 * what the player would see and hear and what reaches the disk. Launch starts a game from the
 * files at hand, and RunUntil steps it until a given screen is current. LaunchIntoBattle first
 * saves the progress of a returning player, then launches and settles in the battle. Expected
 * frame counts are exact, so a change to the timing of a fade or page shows up here.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "app/State.h"
#include "app/TankApplication.h"
#include "battle/PlayTank.h"
#include "support/FakePackage.h"
#include "support/FakePlatform.h"

namespace {

using engine::KeyCode;
using engine::Point;
using engine::TouchEvent;

// The whole game, on the real package.
struct GameTest : testing::Test, FakePlatform {
    GameTest() {
        files.packageDir = TANK_PACKAGE_DIR;
        for (const std::string name : {"Logo/title_logo1", "Logo/all", "Tank/Result/opening_1"}) {
            AddPicture(files, "Texture/" + name + ".qvi");
        }
        java.AnswerTextImages(100, 40);
    }

    // Kills the running game, if there is one.
    void Launch(engine::Language language = engine::Language::English) {
        // The old application has to go before Reboot resets the platform under it. Destroying it
        // this way skips OnTerminate, which is what makes this a kill and not a closing window.
        application.reset();
        Reboot({1080, 1920}, language);
        ASSERT_TRUE(application.emplace().OnLaunch());
    }

    // How many frames it took.
    int RunUntil(ScreenId screen) {
        // Gives 0 if the screen is already current. After 1000 frames it gives up, so a screen
        // that never comes fails the caller's comparison instead of hanging the test.
        int frames = 0;
        for (; State::GetState().GetScreenId() != screen && frames < 1000; ++frames) {
            RunFrames(1);
        }
        return frames;
    }

    // A player who knows the game and has nothing to collect.
    void LaunchIntoBattle() {
        // The progress has to be saved before Launch, because the game reads it from the files.
        // Both ticks are set to the present, so that no time seems to have passed since the last
        // battle or reward.
        UserData progress;
        progress.Init();
        progress.gameData.tutorialDone = progress.gameData.rewardTaken = true;
        progress.gameData.lastEnemyTick = progress.gameData.rewardTick = MultiTimer::GetNowMs();
        progress.Save();
        Launch();
        // Opening comes up at frame 36, as other tests here show, so 37 leaves it a single frame:
        // the recent battle makes the game pass over the story. A failed ASSERT leaves only this
        // helper, and the calling test runs on.
        ASSERT_EQ(RunUntil(ScreenId::Battle), 37);
        RunFrames(300);
        ASSERT_EQ(Battle().popup.popupId, PopupId::None);
    }

    static const PlayTank& Battle() { return *State::GetState().GetBattle(); }

    // Looks at the last black sprite drawn, and counts it only if it lies above the layer's own
    // drawing. Without such a sprite the screen is clear, which reads as 0.
    int FadeOpacity() const {
        const auto black = display.Find("Fade/Black");
        return !black.empty() && black.back().zOrder > HLayer::kZOrder ? black.back().color.alpha : 0;
    }

    std::optional<TankApplication> application;
};

TEST_F(GameTest, ANewGameFadesThroughLogoAndOpeningIntoTheLoadingBattle) {
    Launch();
    RunFrames(1);
    EXPECT_EQ(display.Find("title_logo1").size(), 1U);
    EXPECT_EQ(FadeOpacity(), 255);
    RunFrames(9);
    EXPECT_EQ(FadeOpacity(), 0);

    // The back key must not hurry the logo: 1 + 9 + 26 frames make 36, the same as in a run
    // without the key.
    director->HandleKeyReleased(KeyCode::Back);
    EXPECT_EQ(RunUntil(ScreenId::Opening), 26);
    EXPECT_EQ(display.Find("opening_1").size(), 1U);
    EXPECT_EQ(FadeOpacity(), 255);

    EXPECT_EQ(RunUntil(ScreenId::Battle), 457);
    EXPECT_TRUE(Battle().loading);
    EXPECT_EQ(FadeOpacity(), 0);
}

TEST_F(GameTest, SpeaksTheLanguageOfTheDevice) {
    for (const auto& [device, code] : {std::pair{engine::Language::Korean, LanguageCode::Korean},
                                       {engine::Language::Japanese, LanguageCode::Japanese},
                                       {engine::Language::English, LanguageCode::Other}}) {
        // Each round launches anew, since the language comes from the device that Reboot sets up.
        Launch(device);
        RunFrames(1);
        EXPECT_EQ(State::GetState().GetUserData().language, code);
        EXPECT_EQ(display.Find("Logo/all").size(), code == LanguageCode::Korean ? 1U : 0U);
    }
}

TEST_F(GameTest, OnlyTheFirstFingerCountsAndItsMovesComeOneLate) {
    LaunchIntoBattle();
    static constexpr Point kOptionButton{70, 50};
    static constexpr Point kElsewhere{540, 900};
    // Runs a frame before it looks, because the sprites show what was last drawn and not what was
    // last touched.
    const auto glows = [this] {
        RunFrames(1);
        return std::ranges::any_of(display.sprites, [](const engine::Sprite& sprite) {
            return sprite.position == kOptionButton && sprite.blend == engine::Blend::Additive;
        });
    };
    director->HandleTouch(TouchEvent::Began, kElsewhere);
    director->HandleTouch(TouchEvent::Moved, kOptionButton);
    EXPECT_FALSE(glows());
    // This move goes elsewhere, yet the button lights up now: the frame shows the position of the
    // move before it.
    director->HandleTouch(TouchEvent::Moved, kElsewhere);
    EXPECT_TRUE(glows());

    // Neither a cancelled touch nor the release of a second finger, number 1, may press the
    // button. The full tap afterwards proves that the button does answer, so the count of 0 means
    // something.
    director->HandleTouch(TouchEvent::Cancelled, kOptionButton);
    director->HandleTouch(TouchEvent::Ended, kOptionButton, 1);
    EXPECT_EQ(std::ranges::count(audio.effects, "Sound/sfx_touch.mp3"), 0);
    Tap(kOptionButton);
    EXPECT_EQ(std::ranges::count(audio.effects, "Sound/sfx_touch.mp3"), 1);
}

TEST_F(GameTest, OnlyTheBackKeyOpensTheExitPopup) {
    LaunchIntoBattle();
    director->HandleKeyReleased(KeyCode::None);
    EXPECT_EQ(Battle().popup.popupId, PopupId::None);
    director->HandleKeyReleased(KeyCode::Back);
    EXPECT_EQ(Battle().popup.popupId, PopupId::Exit);
}

TEST_F(GameTest, StandsStillInTheBackgroundWithItsProgressSafe) {
    Launch();
    application->OnEnterBackground();
    // These 100 frames must not move the game on. After the return, Opening still takes its full
    // 36 frames.
    RunFrames(100);
    EXPECT_TRUE(audio.effectsPaused);
    EXPECT_THAT(files.synced, testing::ElementsAre("vrdata.qvd"));

    application->OnEnterForeground();
    EXPECT_FALSE(audio.effectsPaused);
    EXPECT_EQ(RunUntil(ScreenId::Opening), 36);
}

TEST_F(GameTest, AClosingWindowSavesAndAKillDoesNot) {
    LaunchIntoBattle();
    const int writesBefore = files.writeCount;
    application->OnTerminate();
    EXPECT_EQ(files.writeCount, writesBefore + 1);
    EXPECT_THAT(files.synced, testing::Contains("vrdata.qvd"));

    // Launch kills the running game on its way, so the unchanged count shows that neither the kill
    // nor the new start writes.
    Launch();
    EXPECT_EQ(files.writeCount, writesBefore + 1);
}

TEST_F(GameTest, LeavingTheBattleTakesUpTheReplacedProgressWithItsSoundSettings) {
    LaunchIntoBattle();
    ASSERT_NE(audio.music, "");
    UserData replaced;
    replaced.Init();
    replaced.optionData = {.musicOff = true, .effectsOff = true};
    replaced.gameData.gems = 77;
    // Overwrites the file behind the back of the running game, which still holds its own progress.
    // Changing to Logo has to read this file and must not write the old progress over it.
    replaced.Save();

    State::GetState().Change(ScreenId::Logo);
    EXPECT_EQ(audio.music, "");
    EXPECT_EQ(audio.effectsVolume, 0);
    RunUntil(ScreenId::Battle);
    EXPECT_EQ(State::GetState().GetUserData().gameData.gems, 77);
    EXPECT_EQ(java.CountOf("gameServicesSignIn"), 2);
}

}  // namespace
