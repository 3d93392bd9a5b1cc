// Any bytes as a picture for the desktop's own PNG reader, which must refuse what it cannot read, and read
// what it reads as the general decoder does, wherever that reads the file too.
#include <SDL_image.h>
#include <fcntl.h>
#include <libdeflate.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "desktop/PngReader.h"
#include "desktop/Sdl.h"
#include "fuzz/Fuzzer.h"

namespace {

constexpr std::size_t kSignatureLength = 8;
constexpr std::size_t kChunkFrame = 12;  // Length and type before the data, checksum after.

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

std::size_t ChunkLength(engine::ByteView file, std::size_t at) {
    return std::size_t{file[at]} << 24 | std::size_t{file[at + 1]} << 16 | std::size_t{file[at + 2]} << 8 |
           file[at + 3];
}

// Calls `visit(at, length)` for each whole chunk, in order.
template <typename Visit>
void ForEachChunk(engine::ByteView file, Visit visit) {
    for (std::size_t at = kSignatureLength; file.size() >= at + kChunkFrame;) {
        const std::size_t length = ChunkLength(file, at);
        if (length > file.size() - at - kChunkFrame) return;
        visit(at, length);
        at += kChunkFrame + length;
    }
}

// The same file with its transparency twice over.
engine::Bytes WithSecondTransparency(engine::Bytes file) {
    engine::Bytes chunk;
    std::size_t after = 0;
    ForEachChunk(file, [&](std::size_t at, std::size_t length) {
        if (!chunk.empty() || std::string_view(reinterpret_cast<const char*>(&file[at + 4]), 4) != "tRNS")
            return;
        after = at + kChunkFrame + length;
        chunk.assign(file.begin() + std::ptrdiff_t(at), file.begin() + std::ptrdiff_t(after));
    });
    Require(!chunk.empty(), "the paletted seed has no transparency");
    file.insert(file.begin() + std::ptrdiff_t(after), chunk.begin(), chunk.end());
    return file;
}

// The same file with every checksum made right: the reader ignores them, and the general decoder would refuse
// nearly every mutation for a wrong one.
engine::Bytes WithChecksums(engine::ByteView input) {
    engine::Bytes file(input.begin(), input.end());
    ForEachChunk(file, [&](std::size_t at, std::size_t length) {
        const std::uint32_t checksum = libdeflate_crc32(0, &file[at + 4], length + 4);
        for (std::size_t i = 0; i < 4; ++i)
            file[at + 8 + length + i] = static_cast<std::uint8_t>(checksum >> (24 - 8 * i));
    });
    return file;
}

// The general decoder's complaints go to the standard error, which is the fuzzer's.
desktop::SurfaceHandle QuietlyDecoded(engine::ByteView file) {
    const int kept = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    desktop::SurfaceHandle decoded(IMG_Load_RW(desktop::StreamOf(file), SDL_TRUE));
    dup2(kept, STDERR_FILENO);
    close(nowhere);
    close(kept);
    if (!decoded) return decoded;
    return desktop::SurfaceHandle(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

void RequireAsTheGeneralDecoder(const desktop::PngReader::Picture& picture, const SDL_Surface& rgba) {
    Require(rgba.w == picture.width && rgba.h == picture.height, "the size is not the general decoder's");
    for (int y = 0; y < rgba.h; ++y) {
        const auto* theirs = static_cast<const std::uint8_t*>(rgba.pixels) + std::ptrdiff_t{y} * rgba.pitch;
        const std::uint8_t* ours = picture.pixels + std::ptrdiff_t{4} * y * picture.width;
        for (int x = 0; x < 4 * rgba.w; x += 4) {
            const int alpha = theirs[x + 3];
            for (int channel = 0; channel < 3; ++channel) {
                Require(ours[x + channel] == (theirs[x + channel] * alpha + 127) / 255,
                        "a colour is not the general decoder's");
            }
            Require(ours[x + 3] == alpha, "an alpha is not the general decoder's");
        }
    }
}

}  // namespace

std::vector<engine::Bytes> Seeds() {
    SDL_Surface* paletted = SDL_CreateRGBSurfaceWithFormat(0, 9, 5, 8, SDL_PIXELFORMAT_INDEX8);
    for (int i = 0; i < paletted->format->palette->ncolors; ++i) {
        paletted->format->palette->colors[i] = {Uint8(i), Uint8(255 - i), Uint8(i * 3), Uint8(i * 7)};
    }
    const engine::Bytes palette = Written(paletted);
    // The last once made the reader premultiply the palette twice over, where the general decoder ignores
    // the second transparency.
    return {Written(SDL_CreateRGBSurfaceWithFormat(0, 9, 5, 32, SDL_PIXELFORMAT_RGBA32)),
            Written(SDL_CreateRGBSurfaceWithFormat(0, 9, 5, 24, SDL_PIXELFORMAT_RGB24)), palette,
            WithSecondTransparency(palette)};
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

    // Where the general decoder refuses the file, the reader may read it otherwise or not at all.
    if (const desktop::SurfaceHandle rgba = QuietlyDecoded(WithChecksums(input))) {
        RequireAsTheGeneralDecoder(*picture, *rgba);
    }
}
