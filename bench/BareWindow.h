#pragma once

#include <span>
#include <vector>

#include "desktop/Sdl.h"
#include "engine/Platform.h"

// The least that any SDL program does to show pictures in a window: the yardstick for the game's own display.
class BareWindow : public engine::Display {
public:
    // Throws when there is no display.
    explicit BareWindow(engine::Size size);

    engine::TexturePtr Decode(engine::ByteView image, std::string_view name) override;
    // Does all the sums for a frame of stand-in textures beforehand.
    void Draw(std::span<const engine::Sprite> sprites, engine::Color background) override;
    // Nothing but SDL's calls for that frame.
    void Submit();

private:
    struct Batch {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::vector<SDL_Vertex> triangles;
    };

    void AddBatch(const engine::Texture& standIn, engine::Blend blend);
    void AddPicture(const engine::Sprite& sprite);
    void AddQuad(const std::array<engine::Point, 4>& corners, engine::Rect part, engine::Color color);

    desktop::Subsystem video{SDL_INIT_VIDEO};
    desktop::Handle<SDL_Window, SDL_DestroyWindow> window;
    desktop::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::vector<Batch> batches;
};
