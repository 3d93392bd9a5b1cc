#pragma once

#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "desktop/Sdl.h"
#include "engine/Platform.h"

namespace desktop {

// Sound through SDL_mixer. Without a sound device every operation does nothing.
class SdlAudio : public engine::Audio {
public:
    explicit SdlAudio(engine::Files& packageFiles);
    ~SdlAudio() override;

    void PlayMusic(std::string_view path, bool loop) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void SetMusicVolume(float volume) override;

    void PreloadEffect(std::string_view path) override;
    void UnloadEffect(std::string_view path) override;
    void PlayEffect(std::string_view path) override;
    void PauseAllEffects() override;
    void ResumeAllEffects() override;
    void SetEffectsVolume(float volume) override;

    void End() override;

    // Once a frame. The effects are preloaded one by one behind the logo, which would otherwise wait for them
    // all; one that is played before its turn is decoded on the spot.
    void DecodeNextEffect();
    // Holds the music while the window is minimised, whatever the game has asked for.
    void SetMinimised(bool isMinimised);

private:
    static constexpr int kChannels = 32;

    Mix_Chunk* Effect(std::string_view path);
    int ChannelFor(const Mix_Chunk* effect) const;
    void ApplyMusicPause() const;

    engine::Files& files;
    std::optional<Subsystem> subsystem;
    bool open = false;

    engine::Bytes musicFile;  // The music is decoded from here as it plays.
    Handle<Mix_Music, Mix_FreeMusic> music;
    bool musicPaused = false;
    bool minimised = false;

    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects;
    std::set<std::string> awaited;  // Preloaded, but not yet decoded.
    std::uint64_t effectsPlayed = 0;
    std::array<std::uint64_t, kChannels> startOrder{};  // What `effectsPlayed` was when each channel started.

    float limiterGain = 1;  // Belongs to the mixer's thread.
};

}  // namespace desktop
