#pragma once

#include <memory>
#include <vector>

#include "desktop/PngReader.h"
#include "desktop/Sdl.h"
#include "engine/Platform.h"

namespace desktop {

// A texture whose pixels are decoded only when it comes to be drawn.
struct TextureStandIn : engine::Texture {
    // The display's own texture; null when there is none.
    virtual const engine::Texture* Resolve(engine::Display& display) const = 0;
};

// Draws the game with SDL's accelerated renderer. The canvas, of the size that the game was told, is scaled
// and letterboxed to the window.
class SdlDisplay : public engine::Display {
public:
    enum class Mode : std::uint8_t { Window, OffScreen };

    // The window stays hidden until it is shown. Throws when there is no display or no renderer.
    SdlDisplay(engine::Size canvasSize, Mode mode);

    engine::TexturePtr Decode(engine::ByteView image, std::string_view name) override;
    void Draw(std::span<const engine::Sprite> sprites, engine::Color background) override;
    // Adds to the frame that was drawn last.
    void DrawOver(std::span<const engine::Sprite> sprites);

    // Without a size, the window is as large as suits the display.
    void ShowWindow(const std::string& title, std::optional<engine::Size> wanted);
    void Present();
    // Where on the canvas a point of the window lies.
    engine::Point ToCanvas(engine::Point inWindow) const;

    // What was drawn off screen, as bytes of red, green and blue.
    SurfaceHandle Capture();

private:
    struct Device;
    struct SdlTexture;
    // Of premultiplied pixels.
    struct Shape {
        int width = 0;
        int height = 0;
        bool opaque = false;
    };

    engine::TexturePtr Upload(const Shape& shape, const void* pixels, int pitch, std::string_view name);

    void DrawPicture(const engine::Sprite& sprite);
    void DrawParticles(const engine::Sprite& sprite);
    void Submit(const engine::Texture& texture, engine::Blend blend);

    engine::Size size;
    std::shared_ptr<Device> device;  // Shared with the textures, which may outlive the display.
    TextureHandle offScreen;         // Stands in for the window, at the size of the canvas.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    PngReader pngReader;
};

}  // namespace desktop
