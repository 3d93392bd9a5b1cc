/*
 * Measures images by their headers and keeps each frame as a copied list of sprites, so that a
 * game can be inspected without decoding or drawing a pixel. Draw replaces the previous frame, and
 * Find searches the one that is kept.
 */
#include "headless/SpriteListDisplay.h"

#include <algorithm>
#include <iterator>

namespace headless {
namespace {

constexpr std::size_t kPngSizeAt = 16;
constexpr std::size_t kBmpSizeAt = 18;
constexpr std::int64_t kMaxSide = 16384;

// The bytes 00 00 04 38 give 1080 when read big-endian; 38 04 00 00 gives the same when
// little-endian, as the index then runs backwards.
std::int64_t ReadInt(engine::ByteView bytes, std::size_t at, bool bigEndian) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | bytes[at + (bigEndian ? i : 3 - i)];
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

engine::TexturePtr SpriteListDisplay::Decode(engine::ByteView image, std::string_view name) {
    ++decodeCount;
    const bool png = engine::AsText(image).starts_with("\x89PNG");
    const std::size_t sizeAt = png ? kPngSizeAt : kBmpSizeAt;
    // Width and height take eight bytes from sizeAt, so a PNG needs at least 24 bytes and a BMP
    // 26.
    if (!(png || engine::AsText(image).starts_with("BM")) || image.size() < sizeAt + 8) {
        return nullptr;
    }
    const std::int64_t width = ReadInt(image, sizeAt, png);
    // A BMP that is stored top row first has a negative height.
    const std::int64_t height = std::abs(ReadInt(image, sizeAt + 4, png));
    if (std::min(width, height) <= 0 || std::max(width, height) > kMaxSide) {
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture>();
    texture->name = name;
    texture->width = static_cast<int>(width);
    texture->height = static_cast<int>(height);
    return texture;
}

void SpriteListDisplay::Draw(std::span<const engine::Sprite> frame, engine::Color colour) {
    sprites.assign(frame.begin(), frame.end());
    background = colour;
    ++frameCount;
}

std::vector<engine::Sprite> SpriteListDisplay::Find(std::string_view partOfName) const {
    std::vector<engine::Sprite> found;
    std::ranges::copy_if(sprites, std::back_inserter(found), [partOfName](const engine::Sprite& sprite) {
        return sprite.texture && sprite.texture->name.find(partOfName) != std::string::npos;
    });
    return found;
}

}  // namespace headless
