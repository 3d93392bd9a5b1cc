#pragma once

#include <memory>
#include <optional>

#include "desktop/SdlDisplay.h"
#include "headless/SpriteListDisplay.h"

namespace headless {

// Keeps the frame as a list, and decodes and draws its pictures only when somebody wants to see it.
class DeferredDisplay : public SpriteListDisplay {
public:
    // Without the image files it is lighter, and cannot render.
    DeferredDisplay(engine::Size windowSize, bool keepImages) : size(windowSize), keepsImages(keepImages) {}

    engine::TexturePtr Decode(engine::ByteView image, std::string_view name) override;

    // The last frame and what lies over it, as the game's renderer draws them.
    desktop::SurfaceHandle Render(std::span<const engine::Sprite> overlay);

private:
    engine::Size size;
    bool keepsImages;
    std::optional<desktop::SdlDisplay> renderer;
};

}  // namespace headless
