/*
 * Checks SdlAudio against SDL_mixer itself: each test drives the player, and two of them then ask
 * the mixer's global state what is playing. Open has to come first, since audio stays empty until
 * then. The dummy driver lets the mixer run without a sound card.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/SdlAudio.h"
#include "headless/MemoryFiles.h"

namespace desktop {
namespace {

constexpr std::string_view kMusic = "Sound/bgm_stage_town.mp3";
constexpr std::string_view kLongEffect = "Sound/sfx_ambience_plane.mp3";
// Mix_Playing takes -1 as a count over the channels, Mix_PlayChannel as the first free one.
constexpr int kEveryChannel = -1;

class SdlAudioTest : public testing::Test {
protected:
    void Open(const char* driver) {
        files.packageDir = TANK_PACKAGE_DIR;
        // Override priority wins over an SDL_AUDIODRIVER from the environment. It is set first
        // because SDL picks its driver when audio starts.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        audio.emplace(files);
    }

    // Declared before audio, so it is destroyed after the player built on it.
    headless::MemoryFiles files;
    std::optional<SdlAudio> audio;
};

TEST_F(SdlAudioTest, OneEffectTakesOnlyAFewVoicesAndAClickIsNeverDropped) {
    Open("dummy");
    for (int i = 0; i < 10; ++i) {
        audio->PlayEffect(kLongEffect);
    }
    EXPECT_EQ(Mix_Playing(kEveryChannel), 3);

    Mix_Chunk* filler = Mix_GetChunk(Mix_AllocateChannels(-1) - 1);
    // Endless loops take the free channels until a negative result says none is left; the touch
    // sound must then displace one.
    while (Mix_PlayChannel(kEveryChannel, filler, -1) >= 0) {
    }
    audio->PlayEffect("Sound/sfx_touch.mp3");
    int clicks = 0;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        clicks += Mix_GetChunk(channel) != filler;
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlAudioTest, RestoringTheWindowDoesNotResumeMusicThatTheGamePaused) {
    Open("dummy");
    audio->PlayMusic(kMusic, true);
    audio->SetMinimised(true);
    EXPECT_TRUE(Mix_PausedMusic());
    audio->SetMinimised(false);
    EXPECT_FALSE(Mix_PausedMusic());

    audio->PauseMusic();
    audio->SetMinimised(true);
    audio->SetMinimised(false);
    EXPECT_TRUE(Mix_PausedMusic());
    audio->PlayMusic(kMusic, true);
    // Mix_PlayingMusic counts paused music as playing, so both are asked.
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
}

TEST_F(SdlAudioTest, AMissingDeviceIsHarmlessAndAMissingFileIsNamedOnce) {
    testing::internal::CaptureStderr();
    for (const char* driver : {"none", "dummy", "dummy"}) {
        Open(driver);
        audio->PlayEffect("Sound/missing.mp3");
        audio->PlayMusic("Sound/missing.mp3", true);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Sound/missing.mp3"), std::string::npos);
    // One newline across three players: neither the driver that cannot open nor the repeated
    // requests may add a line.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1);
}

}  // namespace
}  // namespace desktop
