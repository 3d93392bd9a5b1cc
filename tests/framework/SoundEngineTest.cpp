/*
 * Drives the sound engine and reads from a fake audio device which files were started and at what
 * volume. Music and effects are switched separately, and the engine keeps the wanted track apart
 * from what is playing, so music can return after silence. The fixture calls Init first and then
 * lends the engine its options, which the engine reaches through a pointer.
 */
#include <gmock/gmock.h>

#include "framework/SoundEngine.h"
#include "support/FakePlatform.h"

namespace {

using testing::ElementsAre;

struct SoundEngineTest : testing::Test, FakePlatform {
    SoundEngineTest() {
        sound.Init();
        sound.options = &options;
    }

    OptionData options;
    SoundEngine sound;
};

TEST_F(SoundEngineTest, PlaysKnownEffectsWhileTheyAreOn) {
    EXPECT_EQ(audio.preloaded.size(), 34U);
    // Six ids are asked for, but four files play: an id without a sound is passed over silently.
    // The touch sound below is missing too, since effects are off by then.
    for (const int id : {6, 7, 18, 30, 40, 41}) {
        sound.PlayEffectSound(SoundEffectId{id});
    }
    sound.MuteEffectSound();
    sound.PlayEffectSound(SoundEffectId::Touch);
    EXPECT_EQ(audio.effectsVolume, 0);
    sound.MuteEffectSound();
    EXPECT_EQ(audio.effectsVolume, 0.7F);
    EXPECT_THAT(audio.effects, ElementsAre("Sound/sfx_ambience_plane.mp3", "Sound/sfx_hq5_fire.mp3",
                                           "Sound/sfx_tank1_fire.mp3", "Sound/sfx_explosion01.mp3"));
}

TEST_F(SoundEngineTest, ChangesTrackOnlyToAnotherOne) {
    sound.ChangeTrack(BgmTrack::Boss);
    sound.ChangeTrack(BgmTrack::SceneChange);
    EXPECT_FALSE(audio.musicLoops);
    sound.ChangeTrack2("bgm_stage_Run.mp3");
    sound.ChangeTrack(BgmTrack::StageRun);
    EXPECT_TRUE(audio.musicLoops);
    sound.ChangeTrack2("bgm_stage_run");
    // Five requests make three starts. The first one for the boss starts nothing, the repeated
    // stage track does not restart, and the last name, which matches no file exactly, falls back
    // to the boss.
    EXPECT_THAT(audio.musicStarts,
                ElementsAre("Sound/bgm_scene_change.mp3", "Sound/bgm_stage_Run.mp3", "Sound/bgm_boss.mp3"));
}

TEST_F(SoundEngineTest, RemembersTheTrackAskedForWhileMusicIsOff) {
    sound.MuteBgmSound();
    sound.ChangeTrack(BgmTrack::StageTown);
    // While music is off, PlayBGM must not replace the remembered track, and resuming must not
    // bring the volume back.
    sound.PlayBGM(BgmTrack::Ending);
    sound.ResumeBgm();
    EXPECT_EQ(audio.musicVolume, 0);
    sound.MuteBgmSound();
    EXPECT_THAT(audio.musicStarts, ElementsAre("Sound/bgm_stage_town.mp3"));
    EXPECT_EQ(audio.musicVolume, 0.7F);
}

TEST_F(SoundEngineTest, FollowsLoadedSettings) {
    sound.ChangeTrack(BgmTrack::StageTown);
    sound.ApplyOptions();
    // Applying settings that change nothing must not start the running track again.
    EXPECT_EQ(audio.musicStarts.size(), 1U);
    for (const bool off : {true, false}) {
        options = {.musicOff = off, .effectsOff = off};
        sound.ApplyOptions();
        EXPECT_EQ(audio.music, off ? "" : "Sound/bgm_stage_town.mp3");
        EXPECT_EQ(audio.musicVolume, off ? 0 : 0.7F);
        EXPECT_EQ(audio.effectsVolume, off ? 0 : 0.7F);
    }
}

}  // namespace
