#pragma once

#include <string_view>

#include "engine/Platform.h"
#include "framework/SoundId.h"
#include "framework/Types.h"

// Effects and music, as far as the player's settings allow. It changes the settings but never saves them.
class SoundEngine {
public:
    void Init();
    void InitEffect();
    void Dispose();

    void PlayEffectSound(SoundEffectId id);
    void LoadEffectSound(std::string_view path);
    void UnloadEffectSound(std::string_view path);

    void PlayBGM(BgmTrack track);
    // Leaves the current track alone, even one that has played to its end.
    void ChangeTrack(BgmTrack track);
    void ChangeTrack2(std::string_view name);
    static BgmTrack getBgmTrack(std::string_view name);
    void PauseBgm();
    void ResumeBgm();
    void StopBgm();
    void AddBgm(std::string_view, unsigned char) {}
    const char* GetBgmTrackPath(unsigned char) const { return nullptr; }

    // Each toggles its setting.
    void MuteBgmSound();
    void MuteEffectSound();
    // Brings the volumes and the music in line with settings that were loaded instead of toggled.
    void ApplyOptions();

    OptionData* options = nullptr;  // Borrowed; set before any sound is played.
    BgmTrack currentTrack = BgmTrack::Boss;

private:
    void ApplyEffectsVolume();
    void SilenceMusic();

    engine::Audio* audio = nullptr;
    bool musicStarted = false;  // The channel holds the current track.
};
