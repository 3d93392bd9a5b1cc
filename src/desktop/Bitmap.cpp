/*
 * Draws into an RGBA picture in memory and turns it into the bytes of a 32-bit BMP file. Paste and
 * FillRounded write through Blend, which clips to the picture and handles transparency, so neither
 * checks bounds. Colours are not premultiplied by their alpha.
 */
#include "desktop/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr engine::Color kTransparent{0, 0, 0, 0};

// Only the fourth version of the BMP header can say that there is an alpha channel.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 108;
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr std::uint32_t kBitFields = 3;

// The lowest byte goes first: 122 in four bytes becomes 7A 00 00 00.
void AppendLittleEndian(engine::Bytes& bytes, std::uint32_t value, int size = 4) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

engine::Color Mix(engine::Color from, engine::Color to, float share) {
    // The first row of a gradient that starts between pixels reaches a little outside it.
    const auto mix = [share](float a, float b) {
        // From 0 to 200, a share of -0.05 gives -10, which would wrap to 246 without the clamp.
        return static_cast<std::uint8_t>(std::lround(std::clamp(std::lerp(a, b, share), 0.0F, 255.0F)));
    };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue),
            mix(from.alpha, to.alpha)};
}

// How far a coordinate reaches into the rounded part of a span.
float IntoCorner(float position, float start, float length, float radius) {
    // Zero on the straight part and growing towards either end: with start 0, length 100 and
    // radius 10, position 3.5 gives 6.5 and 95.5 gives 5.5.
    return std::max({start + radius - position, position - (start + length - radius), 0.0F});
}

}  // namespace

engine::Bytes BmpHeader(std::uint32_t width, std::uint32_t height) {
    const std::uint32_t pixelBytes = width * height * 4;
    engine::Bytes header{'B', 'M'};
    for (const std::uint32_t field :
         {kPixelOffset + pixelBytes, 0U, kPixelOffset, kInfoHeaderSize, width, height}) {
        AppendLittleEndian(header, field);
    }
    AppendLittleEndian(header, 1, 2);   // Planes.
    AppendLittleEndian(header, 32, 2);  // Bits in a pixel.
    for (const std::uint32_t field : {kBitFields, pixelBytes, 0U, 0U, 0U, 0U}) {
        AppendLittleEndian(header, field);
    }
    for (const std::uint32_t mask : {0x00FF0000U, 0x0000FF00U, 0x000000FFU, 0xFF000000U}) {
        AppendLittleEndian(header, mask);
    }
    // The fields so far take 70 bytes; this fills the remaining 52 with zeros.
    header.resize(kPixelOffset);
    return header;
}

Bitmap::Bitmap(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, kTransparent) {}

void Bitmap::Blend(int x, int y, engine::Color color, int coverage) {
    const int alpha = color.alpha * coverage / 255;
    // Leaving at alpha 0 also keeps `total` above zero for the division below.
    if (alpha == 0 || x < 0 || x >= width || y < 0 || y >= height) return;

    engine::Color& pixel = pixels[y * width + x];
    const int total = alpha + pixel.alpha * (255 - alpha) / 255;
    // Where nothing shows through from below, the colour is taken as it is. Otherwise alpha sets
    // the share: 128 over an opaque pixel gives a total of 255 and a share of about 0.5. Mix
    // blends the alpha too, so the next line sets it anew.
    pixel = total == alpha ? color : Mix(pixel, color, static_cast<float>(alpha) / total);
    pixel.alpha = static_cast<std::uint8_t>(total);
}

void Bitmap::Paste(const Bitmap& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            Blend(left + x, top + y, picture.At(x, y));
        }
    }
}

void Bitmap::FillRounded(engine::Rect area, float radius, engine::Color top, engine::Color bottom) {
    for (int y = static_cast<int>(area.y); y < area.y + area.height; ++y) {
        const engine::Color color = Mix(top, bottom, (y - area.y) / area.height);
        const float down = IntoCorner(y + 0.5F, area.y, area.height, radius);
        for (int x = static_cast<int>(area.x); x < area.x + area.width; ++x) {
            const float across = IntoCorner(x + 0.5F, area.x, area.width, radius);
            // The arc matters only where both distances are positive, and its edge fades over one
            // pixel. With radius 10, distances of 7.5 and 6.5 give 10.5 - 9.925 = 0.575, a
            // coverage of 146.
            const float inside = across > 0 && down > 0 ? radius + 0.5F - std::hypot(across, down) : 1;
            Blend(x, y, color, static_cast<int>(255 * std::clamp(inside, 0.0F, 1.0F)));
        }
    }
}

engine::Bytes Bitmap::EncodeBmp() const {
    if (pixels.empty()) return {};

    engine::Bytes file = BmpHeader(width, height);
    file.resize(kPixelOffset + pixels.size() * 4);
    auto out = file.begin() + kPixelOffset;
    // A positive height in the header means that the bottom row comes first. At four bytes a pixel
    // the rows need no padding, and the order blue, green, red, alpha matches the masks, lowest
    // byte first.
    for (int y = height - 1; y >= 0; --y) {
        for (const engine::Color pixel : std::span(pixels).subspan(y * width, width)) {
            *out++ = pixel.blue;
            *out++ = pixel.green;
            *out++ = pixel.red;
            *out++ = pixel.alpha;
        }
    }
    return file;
}

}  // namespace desktop
