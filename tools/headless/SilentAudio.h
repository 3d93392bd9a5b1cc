/*
 * Accepts each audio call and does nothing, so that a game can run without a sound device; it
 * holds no state, and no call depends on an earlier one.
 */
#pragma once

#include "engine/Platform.h"

namespace headless {

class SilentAudio : public engine::Audio {
public:
    void PlayMusic(std::string_view, bool) override {}
    void StopMusic() override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void SetMusicVolume(float) override {}
    void PreloadEffect(std::string_view) override {}
    void UnloadEffect(std::string_view) override {}
    void PlayEffect(std::string_view) override {}
    void PauseAllEffects() override {}
    void ResumeAllEffects() override {}
    void SetEffectsVolume(float) override {}
    void End() override {}
};

}  // namespace headless
