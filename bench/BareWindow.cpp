/*
 * Draws sprites with plain SDL calls and keeps the arithmetic apart from the drawing. Draw turns
 * the sprites into batches, each with a texture, a blend mode and a list of triangles, and Submit
 * hands them to the renderer in the same order. The batches stay until the next Draw, so Submit
 * can repeat one frame many times. Their texture pointers belong to the renderer and end with it.
 */
#include "BareWindow.h"

#include <SDL_image.h>

#include "desktop/SdlDisplay.h"
#include "engine/ParticleSystem.h"

namespace {

// The renderer frees the pixels when it goes.
struct BareTexture : engine::Texture {
    SDL_Texture* pixels = nullptr;
};

SDL_BlendMode BlendModeOf(engine::Blend blend) {
    if (blend == engine::Blend::Additive) return SDL_BLENDMODE_ADD;
    return blend == engine::Blend::MultiplyOver ? SDL_BLENDMODE_MUL : SDL_BLENDMODE_BLEND;
}

}  // namespace

BareWindow::BareWindow(engine::Size size) {
    // SDL reads this hint when a texture is created, so it has to be set before the first Decode.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window.reset(SDL_CreateWindow("", 0, 0, static_cast<int>(size.width), static_cast<int>(size.height), 0));
    if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) throw desktop::SdlError("cannot open a window");
}

engine::TexturePtr BareWindow::Decode(engine::ByteView image, std::string_view) {
    auto texture = std::make_shared<BareTexture>();
    // SDL_TRUE makes the call close the stream, whether or not the picture loads.
    texture->pixels = IMG_LoadTexture_RW(renderer.get(), desktop::StreamOf(image), SDL_TRUE);
    return texture;
}

void BareWindow::Draw(std::span<const engine::Sprite> sprites, engine::Color) {
    batches.clear();
    for (const engine::Sprite& sprite : sprites) {
        if (sprite.texture) AddPicture(sprite);
        if (!sprite.particles) continue;
        for (const engine::ParticleEmitter& layer : sprite.particles->layers()) {
            // AddQuad appends to the last batch, so the layer's batch must exist before its quads.
            // A layer with no quads gets none, which spares Submit an empty call.
            if (!layer.quads().empty()) AddBatch(*layer.texture(), layer.blend());
            for (const engine::ParticleQuad& quad : layer.quads()) {
                AddQuad(quad.Corners(sprite), layer.PartOf(quad), quad.color);
            }
        }
    }
}

void BareWindow::Submit() {
    SDL_RenderClear(renderer.get());
    for (const auto& [texture, blend, triangles] : batches) {
        // SDL keeps the blend mode in the texture, and two batches may share a texture but not a
        // mode, so it is set anew for each.
        SDL_SetTextureBlendMode(texture, blend);
        SDL_RenderGeometry(renderer.get(), texture, triangles.data(), static_cast<int>(triangles.size()),
                           nullptr, 0);
    }
    SDL_RenderPresent(renderer.get());
}

void BareWindow::AddBatch(const engine::Texture& standIn, engine::Blend blend) {
    const engine::Texture* decoded = dynamic_cast<const desktop::TextureStandIn&>(standIn).Resolve(*this);
    // The reference cast throws std::bad_cast if the texture was decoded by another kind of
    // display.
    batches.push_back({dynamic_cast<const BareTexture&>(*decoded).pixels, BlendModeOf(blend), {}});
}

// A picture is a particle of size 1 in a system that is stretched to the picture's shape.
void BareWindow::AddPicture(const engine::Sprite& sprite) {
    const auto width = static_cast<float>(sprite.texture->width);
    const auto height = static_cast<float>(sprite.texture->height);
    // A textureRect of width 0 stands for the whole picture.
    const engine::Rect source =
        sprite.textureRect.width != 0 ? sprite.textureRect : engine::Rect{0, 0, width, height};
    engine::Sprite stretched = sprite;
    // A negative width swaps left and right in the corners while the texture part stays as it is,
    // which mirrors the picture. A source 200 wide at scale 0.5 gives 100, or -100 when flipped.
    stretched.scaleX *= sprite.flipX ? -source.width : source.width;
    stretched.scaleY *= source.height;
    AddBatch(*sprite.texture, sprite.blend);
    // The part is given as shares of the texture: x 64 and width 32 in a texture 128 wide become
    // 0.5 and 0.25.
    AddQuad(engine::ParticleQuad{.size = 1}.Corners(stretched),
            {source.x / width, source.y / height, source.width / width, source.height / height},
            sprite.color);
}

void BareWindow::AddQuad(const std::array<engine::Point, 4>& corners, engine::Rect part,
                         engine::Color color) {
    // Two triangles share the diagonal from corner 0 to corner 2. Corners 1 and 2 take the right
    // edge of the part, 2 and 3 the bottom edge.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        const float u = part.x + (corner == 1 || corner == 2 ? part.width : 0);
        const float v = part.y + (corner >= 2 ? part.height : 0);
        batches.back().triangles.push_back({{corners[corner].x, corners[corner].y},
                                            {color.red, color.green, color.blue, color.alpha},
                                            {std::clamp(u, 0.0F, 1.0F), std::clamp(v, 0.0F, 1.0F)}});
    }
}
