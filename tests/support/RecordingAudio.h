/*
 * Stands in for the audio device by turning each call into public fields that tests read. Some
 * hold the present state, such as the current music and the preloaded paths, while musicStarts and
 * effects are logs that no method here shortens.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Platform.h"

// Remembers what was played and the state in which a real device would be.
class RecordingAudio : public engine::Audio {
public:
    void PlayMusic(std::string_view path, bool loop) override {
        music = path;
        musicLoops = loop;
        musicPaused = false;
        musicStarts.emplace_back(path);
    }
    void StopMusic() override { music.clear(); }
    void PauseMusic() override { musicPaused = true; }
    void ResumeMusic() override { musicPaused = false; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }

    void PreloadEffect(std::string_view path) override { preloaded.emplace_back(path); }
    // Removes every equal entry, so one unload undoes repeated preloads of a path.
    void UnloadEffect(std::string_view path) override { std::erase(preloaded, path); }
    // Logged even while effects are paused.
    void PlayEffect(std::string_view path) override { effects.emplace_back(path); }
    void PauseAllEffects() override { effectsPaused = true; }
    void ResumeAllEffects() override { effectsPaused = false; }
    void SetEffectsVolume(float volume) override { effectsVolume = volume; }

    // The logs stay, so a test can still ask about sounds from before the end.
    void End() override {
        music.clear();
        preloaded.clear();
    }

    std::string music;  // Empty while the channel is stopped.
    std::vector<std::string> musicStarts;
    bool musicLoops = false;
    bool musicPaused = false;
    float musicVolume = 1;

    std::vector<std::string> preloaded;
    std::vector<std::string> effects;
    bool effectsPaused = false;
    float effectsVolume = 1;
};
