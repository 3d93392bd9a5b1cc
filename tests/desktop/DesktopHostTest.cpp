/*
 * Drives a DesktopHost over fake files and a fake clock, and checks what the game would see of it.
 * The tests act as the game does, through static calls such as those of Gamecenter and
 * AdVideoManager, while touches and the back key go to the host directly. Answers that take time
 * arrive while RunFrames moves the clock and ticks the host, so a test asks, runs frames and then
 * looks. What is to be kept goes into the fake files, which outlast Restart.
 */
#include <gtest/gtest.h>

#include "desktop/DesktopHost.h"
#include "host/HostCall.h"
#include "host/ShareManager.h"
#include "support/FakePlatform.h"

namespace desktop {
namespace {

using engine::TouchEvent;

class DesktopHostTest : public testing::Test {
protected:
    DesktopHostTest() {
        fake.files.packageDir = TANK_PACKAGE_DIR;
        rasteriser.emplace(fake.files);
        Restart();
    }

    // Stands for closing the game and starting it again: the host is new, but the fake files stay,
    // so what was written is found again. The director comes second because it is handed the host
    // just built.
    void Restart() {
        host.emplace(fake.files, fake.clock, *rasteriser, DesktopHost::Settings{});
        fake.director.emplace(engine::Platform{fake.display, fake.audio, fake.clock, fake.files, *host});
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            fake.clock.AdvanceFrame();
            host->Tick();
        }
    }

    // The announced length may differ from the number of bytes, to play an upload that stops
    // short. The status has to be Pending before a frame has run.
    CloudSaveStatus Upload(const engine::Bytes& bytes, int announced) {
        Gamecenter::SetDataLength(announced);
        for (const std::uint8_t byte : bytes) {
            Gamecenter::SaveCloudData(byte);
        }
        EXPECT_EQ(Gamecenter::GetStateSave(), CloudSaveStatus::Pending);
        RunFrames(10);
        return Gamecenter::GetStateSave();
    }

    // A negative length means that the download is still going on; 0 means that there was no copy
    // to load.
    int Download() {
        Gamecenter::CloudLoadData();
        EXPECT_LT(Gamecenter::GetLoadDataLength(), 0);
        RunFrames(10);
        return Gamecenter::GetLoadDataLength();
    }

    // True when a card took both halves.
    bool Tap(engine::Point at) {
        const bool down = host->TakeTouch(TouchEvent::Began, at);
        // The end of the touch is sent before down is tested, so a touch whose beginning was
        // refused is still ended.
        return host->TakeTouch(TouchEvent::Ended, at) && down;
    }

    FakePlatform fake;
    std::optional<TextRasteriser> rasteriser;
    std::optional<DesktopHost> host;
};

TEST_F(DesktopHostTest, AMethodIsFoundOnlyByClassNameAndSignature) {
    EXPECT_EQ(host->CallStatic(kHostClass, "getAdVideoStatus", "()I", {}).number, 5);
    EXPECT_EQ(host->CallStatic(kHostClass, "getAdVideoStatus", "()Z", {}).number, 0);
    EXPECT_EQ(host->CallStatic("other/Class", "getAdVideoStatus", "()I", {}).number, 0);
}

TEST_F(DesktopHostTest, ATextBecomesAnImageOfTheReportedSizeAndAnEmptyOneNone) {
    Util::SetStringStyle({.size = 40, .width = 100});
    Util::SetStringImage("Tank tank");
    const engine::TexturePtr texture =
        fake.display.Decode(Util::GetTextImage(Util::GetImageTextLength()), "");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, Util::GetImageTextWidth());
    EXPECT_EQ(texture->height, Util::GetImageTextHeight());
    // More than twice the size of 40, so the text was broken over lines to fit the width of 100.
    EXPECT_GT(texture->height, 80);

    Util::SetStringImage("");
    EXPECT_EQ(Util::GetImageTextLength(), 0);
    EXPECT_EQ(Util::GetImageTextWidth(), 0);
}

TEST_F(DesktopHostTest, SignInTakesAFewFramesHoweverOftenItIsAskedFor) {
    RunFrames(10);
    EXPECT_FALSE(Gamecenter::IsSignedIn());
    Gamecenter::SignIn();
    EXPECT_FALSE(Gamecenter::IsSignedIn());
    // Asked again after each frame: if a new request started the wait over, the sign-in would
    // never be done.
    for (int i = 0; i < 10; ++i) {
        RunFrames(1);
        Gamecenter::SignIn();
    }
    EXPECT_TRUE(Gamecenter::IsSignedIn());
}

TEST_F(DesktopHostTest, TheCloudCopyComesBackAndAFailedUploadLeavesIt) {
    EXPECT_EQ(Download(), 0);
    EXPECT_EQ(Upload({7, 255, 0}, 3), CloudSaveStatus::Stored);
    EXPECT_EQ(Upload({1, 2}, 3), CloudSaveStatus::Failed);
    fake.files.failWrites = true;
    EXPECT_EQ(Upload({1, 2, 3}, 3), CloudSaveStatus::Failed);

    Restart();
    EXPECT_EQ(Download(), 3);
    // Bytes come back signed, so 255 is read as -1, and an index outside 0 to 2 reads as 0.
    for (const auto& [index, byte] : {std::pair{0, 7}, {1, -1}, {3, 0}, {-1, 0}}) {
        EXPECT_EQ(Gamecenter::GetCloudLoadData(index), byte) << index;
    }
}

TEST_F(DesktopHostTest, TheBestScoreAndTheAchievementsOutliveTheGame) {
    Gamecenter::PostToLeaderboard(42, kStageLeaderboard);
    Gamecenter::PostToLeaderboard(7, kStageLeaderboard);
    EXPECT_TRUE(Gamecenter::IncrementAchievement(9, 0));
    Restart();
    EXPECT_TRUE(Gamecenter::IncrementAchievement(9, 0));
    EXPECT_FALSE(Gamecenter::IncrementAchievement(10, 0));

    // Read from the files by separate services: 42 was not replaced by the lower 7, and the two
    // steps of achievement 9 lie on either side of the restart.
    const PlayerRecords records = GameServices(fake.files).Records();
    EXPECT_EQ(records.bestScores[kStageLeaderboard], 42);
    EXPECT_EQ(records.achievementSteps[9], 2);
}

TEST_F(DesktopHostTest, AVideoIsWatchedAfterThreeSecondsOrClosedWithTheBackKey) {
    AdVideoManager::onVideoPlay();
    RunFrames(89);
    EXPECT_EQ(AdVideoManager::getViewStatus(), VideoViewStatus::Showing);
    RunFrames(1);
    EXPECT_EQ(AdVideoManager::getViewStatus(), VideoViewStatus::Watched);
    EXPECT_FALSE(host->ShowsCard());
    AdVideoManager::InitAdVideoStatus();
    EXPECT_EQ(AdVideoManager::getViewStatus(), VideoViewStatus::Showing);

    AdVideoManager::onVideoPlay();
    EXPECT_TRUE(host->TakeBackKey());
    RunFrames(100);
    EXPECT_EQ(AdVideoManager::getViewStatus(), VideoViewStatus::Closed);

    AdVideoManager::onVideoPlay();
    // The clock is set far back while the video plays, and the video must still end within 100
    // frames.
    fake.clock.Advance(-3'600'000);
    RunFrames(100);
    EXPECT_EQ(AdVideoManager::getViewStatus(), VideoViewStatus::Watched);
}

TEST_F(DesktopHostTest, ACardTakesAllInputUntilItsButtonClosesIt) {
    // The plus turns the lambda into a plain function pointer, so that all the entries of the list
    // below have one type.
    const auto leaderboard = +[] { Gamecenter::ShowLeaderboard(kStageLeaderboard); };
    for (const auto open : {leaderboard, Gamecenter::ShowAchievement, ShareManager::GotoEmail,
                            ShareManager::GotoFacebook, ShareManager::GotoReview}) {
        EXPECT_FALSE(Tap({10, 10}));
        EXPECT_FALSE(host->TakeBackKey());
        open();
        EXPECT_TRUE(Tap({10, 10}));
        ASSERT_TRUE(host->ShowsCard());
        EXPECT_TRUE(Tap(host->CardSprites(fake.display).back().position));
        EXPECT_FALSE(host->ShowsCard());
    }
}

// A folder far down, as a path of the longest that the system takes would be.
TEST_F(DesktopHostTest, ACardWithAPathTooLongForTheWindowShortensItAndStillFitsWithItsButton) {
    std::string path;
    while (path.size() < 3037) {
        // Each turn adds 48 bytes, since the two Korean letters take three bytes each: 64 turns
        // make 3072, the first length to reach 3037.
        path += "/" + std::string(40, 'd') + "/진행";
    }
    for (const engine::Size window : {engine::Size{1080, 1920}, engine::Size{540, 960}}) {
        for (const engine::Language language : {engine::Language::English, engine::Language::Korean}) {
            SCOPED_TRACE(testing::Message()
                         << window.width << " wide, language " << static_cast<int>(language));
            host.emplace(fake.files, fake.clock, *rasteriser,
                         DesktopHost::Settings{.windowSize = window, .language = language});
            host->ShowSetAsideProgress(path);
            const std::vector<engine::Sprite> sprites = host->CardSprites(fake.display);
            // The plate is the second sprite and the button the last; the checks below rely on
            // that order.
            ASSERT_EQ(sprites.size(), 3U);
            const engine::Sprite& plate = sprites[1];
            EXPECT_LE(plate.texture->height * plate.scaleY, window.height);
            // In a window 1920 high the plate must come out above 1728 and at most 1920.
            EXPECT_GT(plate.texture->height * plate.scaleY, window.height * 0.9F)
                << "as much as fits is shown";
            EXPECT_TRUE(Tap(sprites.back().position));
            EXPECT_FALSE(host->ShowsCard());
        }
    }
}

TEST_F(DesktopHostTest, ATouchThatBeganOnACardNeverReachesTheGame) {
    AdVideoManager::onVideoPlay();
    EXPECT_TRUE(host->TakeTouch(TouchEvent::Began, {}));
    // The video is over after 90 of these frames and its card is gone, yet the rest of the touch
    // is still taken, as the game never saw it begin.
    RunFrames(100);
    EXPECT_TRUE(host->TakeTouch(TouchEvent::Moved, {}));
    EXPECT_TRUE(host->TakeTouch(TouchEvent::Ended, {}));
}

}  // namespace
}  // namespace desktop
