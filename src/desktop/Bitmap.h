#pragma once

#include <cstdint>
#include <vector>

#include "engine/Bytes.h"
#include "engine/Geometry.h"

namespace desktop {

constexpr engine::Color FromArgb(std::uint32_t argb) {
    const auto byte = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

// What stands before the pixels in the file that Bitmap writes.
engine::Bytes BmpHeader(std::uint32_t width, std::uint32_t height);

// A picture that the host paints by itself: a text, or a card. Alpha is not premultiplied.
class Bitmap {
public:
    Bitmap() = default;
    // Wholly transparent.
    Bitmap(int columns, int rows);

    int Width() const { return width; }
    int Height() const { return height; }
    engine::Color At(int x, int y) const { return pixels[y * width + x]; }

    // Paints over one pixel, of which the colour covers 0 to 255 parts. Outside the picture it does nothing.
    void Blend(int x, int y, engine::Color color, int coverage = 255);
    void Paste(const Bitmap& picture, int left, int top);
    // A smooth-edged rounded rectangle, shaded from top to bottom.
    void FillRounded(engine::Rect area, float radius, engine::Color top, engine::Color bottom);

    // A 32-bit BMP file, which costs next to nothing to write and to read. No bytes for an empty picture.
    engine::Bytes EncodeBmp() const;

private:
    int width = 0;
    int height = 0;
    std::vector<engine::Color> pixels;
};

}  // namespace desktop
