// The five seams through which everything that is not deterministic reaches the game.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Bytes.h"
#include "engine/Geometry.h"
#include "engine/Sprite.h"

namespace engine {

class Display {
public:
    virtual ~Display() = default;

    // Null when the bytes are no image file.
    virtual TexturePtr Decode(ByteView image, std::string_view name) = 0;
    // Shows one frame: the sprites in drawing order, over the background colour.
    virtual void Draw(std::span<const Sprite> sprites, Color background) = 0;
};

// One music channel and any number of effects, addressed by package path. Volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void PlayMusic(std::string_view path, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;

    virtual void PreloadEffect(std::string_view path) = 0;
    virtual void UnloadEffect(std::string_view path) = 0;
    virtual void PlayEffect(std::string_view path) = 0;
    virtual void PauseAllEffects() = 0;
    virtual void ResumeAllEffects() = 0;
    virtual void SetEffectsVolume(float volume) = 0;

    // Silences everything and lets go of all that was loaded.
    virtual void End() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    // Wall-clock milliseconds since 1970. It jumps when the player sets the device's time.
    virtual std::int64_t NowMs() const = 0;
};

// What a look at a name in the writable directory finds.
enum class Presence : std::uint8_t {
    Absent,  // Nothing is there.
    Present,
    Unknown,  // The name could not be looked at, such as one too long or in a folder that cannot be searched.
};

// The read-only package, and the writable directory that holds the progress.
class Files {
public:
    virtual ~Files() = default;

    // Nothing when the file is missing or cannot be read.
    virtual std::optional<Bytes> ReadPackaged(std::string_view path) = 0;

    virtual Presence LookUp(std::string_view name) = 0;
    virtual std::optional<Bytes> Read(std::string_view name) = 0;
    // Replaces the file whole or not at all, whenever the process dies.
    virtual bool Write(std::string_view name, ByteView bytes) = 0;
    // Waits until the file would survive a power cut.
    virtual void Sync(std::string_view name) = 0;
    virtual bool Rename(std::string_view from, std::string_view to) = 0;
    // Where a writable file lies, for messages.
    virtual std::string FullPath(std::string_view name) const = 0;
};

// No argument, an int, a char, or UTF-8 text.
using JavaArgument = std::variant<std::monostate, std::int32_t, char16_t, std::string_view>;

// An int, boolean or char arrives in `number`, a byte array in `bytes`.
struct JavaResult {
    std::int32_t number = 0;
    Bytes bytes{};
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // Calls a static method. One that cannot be found is skipped, and answers 0 and no bytes.
    virtual JavaResult CallStatic(std::string_view className, std::string_view method,
                                  std::string_view signature, const JavaArgument& argument) = 0;
};

// The device's language, as far as the game tells them apart.
enum class Language : std::uint8_t { English = 0, Korean = 8, Japanese = 9 };

struct Platform {
    Display& display;
    Audio& audio;
    Clock& clock;
    Files& files;
    JavaBridge& java;
    Size windowSize{1080, 1920};
    Language language = Language::English;
};

// The platform of the running Director.
Platform& CurrentPlatform();

}  // namespace engine
