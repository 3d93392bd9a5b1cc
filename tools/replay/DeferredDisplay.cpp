/*
 * Hands out textures that carry their undecoded image, and replays the last frame through an
 * off-screen renderer on request. The base class measures each image first, so the game has its
 * size at once.
 */
#include "replay/DeferredDisplay.h"

namespace headless {
namespace {

struct DeferredTexture : desktop::TextureStandIn {
    const engine::Texture* Resolve(engine::Display& display) const override {
        // The result is kept for later calls; a decode that gives null is tried again next time.
        if (!decoded) decoded = display.Decode(image, name);
        return decoded.get();
    }

    engine::Bytes image;
    mutable engine::TexturePtr decoded;
};

}  // namespace

engine::TexturePtr DeferredDisplay::Decode(engine::ByteView image, std::string_view name) {
    engine::TexturePtr measured = SpriteListDisplay::Decode(image, name);
    if (!measured || !keepsImages) return measured;

    auto texture = std::make_shared<DeferredTexture>();
    static_cast<engine::Texture&>(*texture) = *measured;
    texture->image.assign(image.begin(), image.end());
    return texture;
}

desktop::SurfaceHandle DeferredDisplay::Render(std::span<const engine::Sprite> overlay) {
    if (!keepsImages) throw std::logic_error("this game was started without pictures");
    // Made at the first picture and reused for later ones.
    if (!renderer) renderer.emplace(size, desktop::SdlDisplay::Mode::OffScreen);
    renderer->Draw(sprites, background);
    renderer->DrawOver(overlay);
    return renderer->Capture();
}

}  // namespace headless
