/*
 * Plays effects and music on the platform's audio, checking the player's settings before a sound
 * starts. Init fetches the audio that the other calls use, so it comes first. For music,
 * currentTrack remembers what to play once it is switched on again, and musicStarted tells whether
 * a track was started since the last silence.
 */
#include "framework/SoundEngine.h"

#include <array>
#include <string>

#include "framework/Enums.h"

namespace {

constexpr float kVolume = 0.7F;

// In the order of BgmTrack.
constexpr auto kTrackNames = std::to_array<std::string_view>({
    "bgm_boss",
    "bgm_ending",
    "bgm_opening",
    "bgm_scene_change",
    "bgm_stage_Run",
    "bgm_stage_texassurf",
    "bgm_stage_town",
});

// In the order of SoundEffectId.
constexpr SoundEffectId kFirstEffect = SoundEffectId::AmbiencePlane;
// The row is the id less 7, the number of the first effect: GoldIn is 11, so it plays row 4.
constexpr auto kEffectPaths = std::to_array<std::string_view>({
    "Sound/sfx_ambience_plane.mp3",
    "Sound/sfx_enemy_burst_large.mp3",
    "Sound/sfx_enemy_burst_medium.mp3",
    "Sound/sfx_enemy_burst_small.mp3",
    "Sound/sfx_goldin.mp3",
    "Sound/sfx_hq_addon.mp3",
    "Sound/sfx_hq_lvup.mp3",
    "Sound/sfx_hq1_fire.mp3",
    "Sound/sfx_hq2_fire.mp3",
    "Sound/sfx_hq3_fire.mp3",
    "Sound/sfx_hq4_fire.mp3",
    "Sound/sfx_hq5_fire.mp3",
    "Sound/sfx_lab_lvup.mp3",
    "Sound/sfx_promoted.mp3",
    "Sound/sfx_shop_purchase.mp3",
    "Sound/sfx_skill1.mp3",
    "Sound/sfx_skill2.mp3",
    "Sound/sfx_skill3_blast.mp3",
    "Sound/sfx_skill3_plain.mp3",
    "Sound/sfx_support_signal.mp3",
    "Sound/sfx_tank_engine.mp3",
    "Sound/sfx_tank_lvup.mp3",
    "Sound/sfx_tank_plus.mp3",
    "Sound/sfx_tank1_fire.mp3",
    "Sound/sfx_tank2_fire.mp3",
    "Sound/sfx_tank3_fire.mp3",
    "Sound/sfx_tank4_fire.mp3",
    "Sound/sfx_tank5_fire.mp3",
    "Sound/sfx_tank6_fire.mp3",
    "Sound/sfx_tank7_fire.mp3",
    "Sound/sfx_tank8_fire.mp3",
    "Sound/sfx_tank9_fire.mp3",
    "Sound/sfx_touch.mp3",
    "Sound/sfx_explosion01.mp3",
});
// With 34 rows the last id is 7 + 33 = 40. A row added or lost breaks the build, but two swapped
// rows do not.
static_assert(Nth(kFirstEffect, kEffectPaths.size() - 1) == SoundEffectId::Explosion);

}  // namespace

void SoundEngine::Init() {
    currentTrack = BgmTrack::Boss;
    audio = &engine::CurrentPlatform().audio;
    InitEffect();
}

// Both volumes are set without regard to the settings; ApplyOptions brings them in line.
void SoundEngine::InitEffect() {
    for (const std::string_view path : kEffectPaths) {
        LoadEffectSound(path);
    }
    audio->SetEffectsVolume(kVolume);
    audio->SetMusicVolume(kVolume);
}

void SoundEngine::Dispose() {
    for (const std::string_view path : kEffectPaths) {
        UnloadEffectSound(path);
    }
}

void SoundEngine::PlayEffectSound(SoundEffectId id) {
    const AnyIndex row = Index(id) - Index(kFirstEffect);
    if (!options->effectsOff && row.IsInside(kEffectPaths)) audio->PlayEffect(kEffectPaths[row.value]);
}

void SoundEngine::LoadEffectSound(std::string_view path) {
    audio->PreloadEffect(path);
}

void SoundEngine::UnloadEffectSound(std::string_view path) {
    audio->UnloadEffect(path);
}

void SoundEngine::PlayBGM(BgmTrack track) {
    // With the music off, the track is not even recorded here, so a caller that wants it
    // remembered has to set currentTrack itself, as ChangeTrack does.
    if (options->musicOff) return;
    currentTrack = track;
    if (AnyIndex(track).IsInside(kTrackNames)) {
        // Tracks from StageRun on are asked to loop, the ones before it to play once.
        audio->PlayMusic("Sound/" + std::string(kTrackNames[Index(track)]) + ".mp3",
                         track >= BgmTrack::StageRun);
        musicStarted = true;
    }
    // SilenceMusic and PauseBgm leave the volume at 0, so it has to be raised again for the track
    // to be heard.
    audio->SetMusicVolume(kVolume);
}

void SoundEngine::ChangeTrack(BgmTrack track) {
    if (track != currentTrack) {
        // Recorded before PlayBGM, which returns early while the music is off; switching it on
        // later then starts this track and not the former one.
        currentTrack = track;
        SilenceMusic();
        PlayBGM(track);
    }
}

void SoundEngine::ChangeTrack2(std::string_view name) {
    ChangeTrack(getBgmTrack(name));
}

BgmTrack SoundEngine::getBgmTrack(std::string_view name) {
    for (int track = 0; track < std::ssize(kTrackNames); ++track) {
        // The name may be a whole path, since the track's name only has to occur in it:
        // Sound/bgm_ending.mp3 gives Ending. The match is case-sensitive, and a name that matches
        // nothing gives Boss.
        if (name.find(kTrackNames[track]) != std::string_view::npos) return BgmTrack{track};
    }
    return BgmTrack::Boss;
}

void SoundEngine::PauseBgm() {
    if (!options->musicOff) {
        audio->PauseMusic();
        audio->SetMusicVolume(0);
    }
}

void SoundEngine::ResumeBgm() {
    if (!options->musicOff) {
        audio->ResumeMusic();
        audio->SetMusicVolume(kVolume);
    }
}

void SoundEngine::StopBgm() {
    // Forgetting the track lets a later ChangeTrack to the same battlefield start it again instead
    // of taking it for the current one.
    currentTrack = BgmTrack::Boss;
    SilenceMusic();
}

void SoundEngine::MuteBgmSound() {
    options->musicOff = !options->musicOff;
    if (options->musicOff) {
        SilenceMusic();
    } else {
        // SilenceMusic stopped the music instead of pausing it, so the remembered track is started
        // anew.
        PlayBGM(currentTrack);
    }
}

void SoundEngine::MuteEffectSound() {
    options->effectsOff = !options->effectsOff;
    ApplyEffectsVolume();
}

void SoundEngine::ApplyOptions() {
    ApplyEffectsVolume();
    if (options->musicOff) {
        SilenceMusic();
    } else if (!musicStarted) {
        PlayBGM(currentTrack);
    }
}

void SoundEngine::ApplyEffectsVolume() {
    audio->SetEffectsVolume(options->effectsOff ? 0 : kVolume);
}

void SoundEngine::SilenceMusic() {
    audio->StopMusic();
    audio->SetMusicVolume(0);
    // Lets ApplyOptions know that a track has to be started again.
    musicStarted = false;
}
