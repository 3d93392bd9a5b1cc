/*
 * Plays whole games without a device: one test replays the same frames and taps with and without
 * pictures, the other takes one player through a close, a relaunch and a long absence. Both begin
 * on a fresh in-memory file store, so progress outlives a launch only if the game has written it
 * there.
 */
#include <gmock/gmock.h>

#include "app/State.h"
#include "data/UserData.h"
#include "headless/MemoryFiles.h"
#include "replay/HeadlessGame.h"
#include "replay/Reports.h"
#include "support/RecordingAudio.h"

namespace headless {
namespace {

constexpr int kPastTheLogo = 40;
constexpr int kPastTheOpening = 900;

headless::MemoryFiles NewDevice() {
    headless::MemoryFiles files;
    files.packageDir = TANK_PACKAGE_DIR;
    return files;
}

TEST(HeadlessGameTest, TheSameClockAndTouchesGiveTheSameGameWithOrWithoutPictures) {
    const auto play = [](bool pictures) {
        headless::MemoryFiles files = NewDevice();
        HeadlessGame game(files, {.pictures = pictures});
        game.Frames(kPastTheOpening);
        for (int tap = 0; tap < 200; ++tap) {
            game.Tap({540, 900});
            game.Frames(3);
        }
        // Two games that earned nothing could also match, so this proves that the taps took effect
        // before the reports are compared.
        EXPECT_GT(game.GetUserData().gold, 0);
        return StateReport(game) + SpritesReport(game.LastFrame().sprites);
    };
    EXPECT_EQ(play(false), play(true));
}

TEST(HeadlessGameTest, AKillLosesWhatWasNotSavedAndAReturningPlayerSkipsTheOpening) {
    headless::MemoryFiles files = NewDevice();
    RecordingAudio audio;
    HeadlessGame game(files, {.audio = &audio});
    game.Frames(kPastTheOpening);
    EXPECT_THAT(audio.musicStarts, testing::Contains("Sound/bgm_opening.mp3"));
    game.GetUserData().gameData.tutorialDone = true;
    game.Close();
    EXPECT_TRUE(game.Ended());

    game.Launch();
    game.Frames(kPastTheLogo);
    EXPECT_NE(game.GetBattle(), nullptr);
    // Set in memory only: the 0 after the next launch shows that this change was not carried over.
    game.GetUserData().gameData.gems = 77;

    // One second past the 600 seconds within which a returning player skips the opening.
    game.Sleep(601'000);
    game.Launch();
    game.Frames(kPastTheLogo);
    EXPECT_EQ(game.GetState().GetScreenId(), ScreenId::Opening);
    EXPECT_EQ(game.GetUserData().gameData.gems, 0);
}

}  // namespace
}  // namespace headless
