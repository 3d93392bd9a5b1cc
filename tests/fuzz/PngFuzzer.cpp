// Any bytes as a picture for the desktop's own PNG reader, which must refuse what it cannot read.
#include <SDL_image.h>

#include <algorithm>

#include "desktop/PngReader.h"
#include "desktop/Sdl.h"
#include "fuzz/Fuzzer.h"

namespace {

// What the general encoder writes, with the filters that it chooses.
engine::Bytes Written(SDL_Surface* surface) {
    const desktop::SurfaceHandle owned(surface);
    for (int y = 0; y < owned->h; ++y) {
        auto* row = static_cast<Uint8*>(owned->pixels) + y * owned->pitch;
        for (int x = 0; x < owned->pitch; ++x)
            row[x] = static_cast<Uint8>(x * 37 + y * 11 + x * y);
    }
    engine::Bytes file(4096);
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    IMG_SavePNG_RW(owned.get(), stream, 0);
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return file;
}

}  // namespace

std::vector<engine::Bytes> Seeds() {
    SDL_Surface* paletted = SDL_CreateRGBSurfaceWithFormat(0, 9, 5, 8, SDL_PIXELFORMAT_INDEX8);
    for (int i = 0; i < paletted->format->palette->ncolors; ++i) {
        paletted->format->palette->colors[i] = {Uint8(i), Uint8(255 - i), Uint8(i * 3), Uint8(i * 7)};
    }
    return {Written(SDL_CreateRGBSurfaceWithFormat(0, 9, 5, 32, SDL_PIXELFORMAT_RGBA32)),
            Written(SDL_CreateRGBSurfaceWithFormat(0, 9, 5, 24, SDL_PIXELFORMAT_RGB24)), Written(paletted)};
}

void Fuzz(engine::ByteView input) {
    // Kept from one input to the next, as the display keeps it.
    static desktop::PngReader reader;
    const std::optional<desktop::PngReader::Picture> picture = reader.Read(input);
    if (!picture) return;
    Require(picture->width > 0 && picture->height > 0, "a picture without pixels");
    const std::size_t size = std::size_t{4} * picture->width * picture->height;
    bool opaque = true;
    for (std::size_t i = 0; i < size; i += 4) {
        const std::uint8_t alpha = picture->pixels[i + 3];
        opaque = opaque && alpha == 255;
        Require(std::max({picture->pixels[i], picture->pixels[i + 1], picture->pixels[i + 2]}) <= alpha,
                "a pixel that is not premultiplied");
    }
    Require(opaque == picture->opaque, "the picture's opacity is wrong");
}
