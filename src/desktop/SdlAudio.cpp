/*
 * Plays one music track at a time and up to 32 overlapping effects through SDL_mixer, and turns
 * the whole mix down when it gets too loud. Effects are decoded either from a waiting list, one
 * per call, or on first play, and both ways fill the same cache, keyed by path. A pause asked for
 * by the game and a minimised window are separate flags, and the music runs only when neither is
 * set. The limiter is called from the mixer's thread, so the destructor detaches it before its
 * state goes away.
 */
#include "desktop/SdlAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/Report.h"

namespace desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kEveryChannel = -1;
constexpr int kForEver = -1;
constexpr int kVoicesOfOneEffect = 3;

constexpr float kLoudest = 0.95F;
// Counted per sample, not per frame, hence the factor for stereo: 0.15 * 44100 * 2 is 13230 steps,
// in which the gap to full gain shrinks to about 37 percent.
constexpr float kLimiterRecovery = 1 / (0.15F * kSampleRate * kStereo);

// Where there is no sound card, the system's sound libraries fill the terminal with their search for one.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStderr() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    // Initialised before the constructor's body runs, so it still refers to the real stderr.
    int saved = dup(STDERR_FILENO);
};

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

void ReportUnplayable(std::string_view path) {
    engine::ReportOnce("cannot play " + std::string(path));
}

// A full salvo adds up to more than the speakers take. The mix is turned down for that moment, not clipped.
void Limit(void* state, Uint8* stream, int length) {
    float& gain = *static_cast<float*>(state);
    for (float& sample : std::span(reinterpret_cast<float*>(stream), length / sizeof(float))) {
        gain += (1 - gain) * kLimiterRecovery;
        // The gain drops at once and recovers slowly. At gain 1, a sample of 1.9 sets it to 0.5
        // and leaves as 0.95.
        if (std::abs(sample) * gain > kLoudest) gain = kLoudest / std::abs(sample);
        sample *= gain;
    }
}

}  // namespace

SdlAudio::SdlAudio(engine::Files& packageFiles) : files(packageFiles) {
    const MutedStderr muted;
    open = subsystem.emplace(SDL_INIT_AUDIO).Started() &&
           Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
    if (!open) return;
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(Limit, &limiterGain);
}

SdlAudio::~SdlAudio() {
    if (!open) return;
    // Music and effects must be freed while the mixer is still open.
    SdlAudio::End();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlAudio::PlayMusic(std::string_view path, bool loop) {
    if (!open) return;
    // The old track still reads from musicFile, so it goes before those bytes are replaced.
    music.reset();
    musicFile = files.ReadPackaged(path).value_or(engine::Bytes{});
    music.reset(Mix_LoadMUS_RW(StreamOf(musicFile), SDL_TRUE));
    if (!music || Mix_PlayMusic(music.get(), loop ? kForEver : 0) != 0) ReportUnplayable(path);
    ResumeMusic();
}

void SdlAudio::StopMusic() {
    if (open) Mix_HaltMusic();
}

void SdlAudio::PauseMusic() {
    musicPaused = true;
    ApplyMusicPause();
}

void SdlAudio::ResumeMusic() {
    musicPaused = false;
    ApplyMusicPause();
}

void SdlAudio::SetMinimised(bool isMinimised) {
    minimised = isMinimised;
    ApplyMusicPause();
}

void SdlAudio::SetMusicVolume(float volume) {
    if (open) Mix_VolumeMusic(MixerVolume(volume));
}

void SdlAudio::PreloadEffect(std::string_view path) {
    awaited.emplace(path);
}

void SdlAudio::DecodeNextEffect() {
    // The path leaves the list before it is decoded, so a file that fails is not tried again every
    // frame.
    if (!awaited.empty()) Effect(awaited.extract(awaited.begin()).value());
}

void SdlAudio::UnloadEffect(std::string_view path) {
    awaited.erase(std::string(path));
    effects.erase(std::string(path));
}

void SdlAudio::PlayEffect(std::string_view path) {
    Mix_Chunk* effect = Effect(path);
    if (effect == nullptr) return;
    const int channel = ChannelFor(effect);
    startOrder[channel] = ++effectsPlayed;
    Mix_PlayChannel(channel, effect, 0);
}

void SdlAudio::PauseAllEffects() {
    if (open) Mix_Pause(kEveryChannel);
}

void SdlAudio::ResumeAllEffects() {
    if (open) Mix_Resume(kEveryChannel);
}

void SdlAudio::SetEffectsVolume(float volume) {
    if (open) Mix_Volume(kEveryChannel, MixerVolume(volume));
}

void SdlAudio::End() {
    music.reset();
    musicFile.clear();
    awaited.clear();
    effects.clear();
}

Mix_Chunk* SdlAudio::Effect(std::string_view path) {
    if (!open) return nullptr;
    auto known = effects.find(path);
    if (known == effects.end()) {
        const engine::Bytes file = files.ReadPackaged(path).value_or(engine::Bytes{});
        // A failed load is cached as null, so the file is not read again at each play. The chunk
        // holds decoded sound, so the file's bytes may go.
        known = effects.emplace(path, Mix_LoadWAV_RW(StreamOf(file), SDL_TRUE)).first;
        if (!known->second) ReportUnplayable(path);
    }
    return known->second.get();
}

// A new sound is never dropped. It replaces its own oldest voice when it has enough of them, and the
// oldest sound of all when no channel is free.
int SdlAudio::ChannelFor(const Mix_Chunk* effect) const {
    int voices = 0;
    int oldestVoice = 0;
    int spare = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        const auto olderThan = [&](int other) { return startOrder[channel] < startOrder[other]; };
        if (Mix_Playing(channel) == 0) {
            spare = channel;
            continue;
        }
        // Once spare is a free channel, no busy one replaces it; until then it follows the oldest
        // busy one.
        if (Mix_Playing(spare) != 0 && olderThan(spare)) spare = channel;
        if (Mix_GetChunk(channel) == effect && (++voices == 1 || olderThan(oldestVoice)))
            oldestVoice = channel;
    }
    // With voices started at 5, 9 and 12, a fourth play takes the channel of 5 even if others are
    // free.
    return voices >= kVoicesOfOneEffect ? oldestVoice : spare;
}

void SdlAudio::ApplyMusicPause() const {
    if (!open) return;
    if (musicPaused || minimised) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

}  // namespace desktop
