// Owning handles for what SDL hands out.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Bytes.h"

namespace desktop {

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <typename Resource, auto Release>
using Handle = std::unique_ptr<Resource, Releaser<Release>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

// What could not be done, followed by SDL's reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(std::string_view what) : runtime_error(std::string(what) + ": " + SDL_GetError()) {}
};

// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    explicit Subsystem(Uint32 which) : flag(SDL_InitSubSystem(which) == 0 ? which : 0) {}
    ~Subsystem() { SDL_QuitSubSystem(flag); }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool Started() const { return flag != 0; }

private:
    Uint32 flag;
};

// A stream for SDL's loaders, which close it. The bytes must outlive it.
inline SDL_RWops* StreamOf(engine::ByteView bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace desktop
