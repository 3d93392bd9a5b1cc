#pragma once

#include <vector>

#include "engine/Platform.h"

namespace headless {

// Keeps the last frame as values and draws nothing. A texture is only a name and the size in its PNG or BMP
// header.
class SpriteListDisplay : public engine::Display {
public:
    engine::TexturePtr Decode(engine::ByteView image, std::string_view name) override;
    void Draw(std::span<const engine::Sprite> frame, engine::Color colour) override;

    // The last frame's pictures whose package path contains the text, in drawing order.
    std::vector<engine::Sprite> Find(std::string_view partOfName) const;

    std::vector<engine::Sprite> sprites;
    engine::Color background{};
    int frameCount = 0;
    int decodeCount = 0;
};

}  // namespace headless
