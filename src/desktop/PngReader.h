#pragma once

#include <memory>
#include <optional>

#include "engine/Bytes.h"

struct libdeflate_decompressor;

namespace desktop {

// Reads the PNG files that the packer writes, eight bits to a channel and not interlaced, in truecolour, with
// alpha or with a palette, straight into premultiplied red, green, blue and alpha. The battle loads some
// eighty megabytes of pixels between two frames, and a general-purpose decoder spends most of that time in
// its stream and row machinery. Any other file is left to the general decoder.
class PngReader {
public:
    struct Picture {
        int width = 0;
        int height = 0;
        bool opaque = false;
        // Rows of four bytes a pixel, without gaps; valid until the next read.
        const std::uint8_t* pixels = nullptr;
    };

    PngReader();

    // Nothing when the file is not of that kind, or is damaged.
    std::optional<Picture> Read(engine::ByteView file);

private:
    struct Release {
        void operator()(libdeflate_decompressor* decompressor) const;
    };

    std::unique_ptr<libdeflate_decompressor, Release> inflater;
    // Kept from one picture to the next, so that the memory is not asked for and zeroed each time.
    engine::Bytes compressed;
    engine::Bytes rows;
    engine::Bytes pixels;
    engine::Bytes zeros;
};

}  // namespace desktop
