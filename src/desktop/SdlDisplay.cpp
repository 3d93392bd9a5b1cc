/*
 * Opens a window or an off-screen target, turns image files into textures and draws sprites and
 * particles with SDL's renderer. Colours are premultiplied from decoding through to blending, so
 * pixels, vertex colours and blend modes must change together. Sprites are given in canvas units;
 * Draw sets a viewport and scale that fit the canvas into the frame, and ToCanvas undoes the same
 * fit for points in the window. Each picture or particle layer gathers its quads in a shared
 * vertex list, which Submit draws and empties. Textures share ownership of the device, so they may
 * outlive the display object.
 */
#include "desktop/SdlDisplay.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/ParticleSystem.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver stays loaded to the end, or the leak check would take its own tables for our leaks.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// The message bus, which SDL connects to by itself, loses a buffer on a desktop without a session.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif

namespace desktop {
namespace {

using engine::Point;
// A quad is drawn as two triangles over its four corners.
constexpr int kCornersPerQuad = 4;
constexpr int kIndicesPerQuad = 6;
using Corners = std::array<Point, kCornersPerQuad>;  // Top left, then clockwise.

// Room is left for the title bar.
constexpr float kShareOfDisplay = 0.92F;
constexpr int kSmallestWindowWidth = 180;
constexpr int kSmallestWindowHeight = 320;

// Left alone, SDL settles for a driver that shows nothing, and the game would run unseen.
const char* VideoDriver(SdlDisplay::Mode mode) {
    // Off-screen mode wins over the environment, and a driver chosen there wins over the defaults.
    // SDL tries a list from left to right, so Wayland is used only when X11 fails.
    if (mode == SdlDisplay::Mode::OffScreen) return "offscreen";
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER")) return chosen;
    if (std::getenv("WAYLAND_DISPLAY") != nullptr) return "x11,wayland";
    return "x11";
}

// Textures are kept premultiplied, so that filtering draws no dark fringe out of their transparent pixels.
constexpr SDL_Color Premultiplied(engine::Color color) {
    // Adding 127 rounds to the nearest value. Channel 100 at alpha 129 gives 13027 / 255 = 51,
    // where plain division would give 50.
    const auto scaled = [&](int channel) { return static_cast<Uint8>((channel * color.alpha + 127) / 255); };
    return {scaled(color.red), scaled(color.green), scaled(color.blue), color.alpha};
}

// Returns whether every pixel is opaque.
bool Premultiply(SDL_Surface& rgba) {
    const std::span pixels(static_cast<SDL_Color*>(rgba.pixels),
                           static_cast<std::size_t>(rgba.h) * rgba.pitch / sizeof(SDL_Color));
    bool opaque = true;
    for (SDL_Color& pixel : pixels) {
        if (pixel.a == SDL_ALPHA_OPAQUE) continue;
        pixel = Premultiplied({pixel.r, pixel.g, pixel.b, pixel.a});
        opaque = false;
    }
    return opaque;
}

SDL_BlendMode PremultipliedBlend(engine::Blend blend) {
    // The source already carries its alpha, so its factor is one, or the target's colour for
    // MultiplyOver. A source of 51 with alpha 129 over 200 gives 51 + 200 * 126 / 255, about 150.
    // The alpha factors of zero and one leave the target's own alpha untouched.
    const SDL_BlendFactor source =
        blend == engine::Blend::MultiplyOver ? SDL_BLENDFACTOR_DST_COLOR : SDL_BLENDFACTOR_ONE;
    const SDL_BlendFactor target =
        blend == engine::Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

Corners CornersOf(const engine::Sprite& sprite, engine::Size source) {
    const Point half{source.width * sprite.scaleX / 2, source.height * sprite.scaleY / 2};
    Point centre = sprite.position;
    // A width of 5 centred on 100 would start at 97.5. The left edge is rounded to 98 and the
    // centre moves to 100.5, so both edges fall on whole units. Turned or scaled sprites are left
    // alone, since their pixels do not line up anyway.
    if (sprite.rotation == 0 && sprite.scaleX == 1 && sprite.scaleY == 1) {
        // Pixel on pixel, or a text of odd width would be blurred.
        centre = Point{std::floor(centre.x - half.x + 0.5F), std::floor(centre.y - half.y + 0.5F)} + half;
    }
    const float angle = sprite.rotation * std::numbers::pi_v<float> / 180;
    // Half the sprite's width as a vector along its turned horizontal axis. With y pointing down,
    // a positive angle turns clockwise. Flipping reverses this vector, so left and right corners
    // change places while their texture coordinates stay.
    const Point across = Point{std::cos(angle), std::sin(angle)} * (sprite.flipX ? -half.x : half.x);
    const Point down = Point{-std::sin(angle), std::cos(angle)} * half.y;
    return {centre - across - down, centre + across - down, centre + across + down, centre - across + down};
}

// The part of the texture runs from 0 to 1 on both axes.
void AppendQuad(std::vector<SDL_Vertex>& vertices, const Corners& corners, engine::Rect part,
                engine::Color color) {
    // Must keep the order of Corners, or the texture would be turned or twisted on the quad.
    constexpr Corners kUnitSquare{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Rounding in the divisions can carry a coordinate slightly past the texture's edge.
        const float u = std::clamp(part.x + kUnitSquare[i].x * part.width, 0.0F, 1.0F);
        const float v = std::clamp(part.y + kUnitSquare[i].y * part.height, 0.0F, 1.0F);
        // The vertex colour multiplies the texture channel by channel, so a fade has to scale red,
        // green and blue along with alpha.
        vertices.push_back({{corners[i].x, corners[i].y}, Premultiplied(color), {u, v}});
    }
}

// The largest rectangle of the picture's shape, in the middle of the frame.
SDL_Rect Letterbox(engine::Size picture, int frameWidth, int frameHeight) {
    // The tighter axis decides. A 720 by 1280 picture in a 1000 by 800 frame gets a scale of
    // 0.625, so it is 450 by 800 and starts at x = 275. Neither side falls below 1, because
    // ToCanvas divides by them.
    const float scale = std::min(frameWidth / picture.width, frameHeight / picture.height);
    const int width = std::max(static_cast<int>(std::lround(picture.width * scale)), 1);
    const int height = std::max(static_cast<int>(std::lround(picture.height * scale)), 1);
    return {(frameWidth - width) / 2, (frameHeight - height) / 2, width, height};
}

engine::Size SizeForDisplay(engine::Size picture) {
    SDL_Rect usable{};
    // Without known bounds the window takes half the canvas's size.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {picture.width / 2, picture.height / 2};
    // The canvas's own height is the upper limit. For a canvas of 720 by 1280 on a usable area of
    // 1920 by 1040, the height is 956 and the width comes out as 538.
    const auto height = static_cast<int>(std::min(usable.h * kShareOfDisplay, picture.height));
    const SDL_Rect fitted = Letterbox(picture, usable.w, height);
    return {static_cast<float>(fitted.w), static_cast<float>(fitted.h)};
}

}  // namespace

// Members are destroyed in reverse order: the renderer, then its window, then the video subsystem.
// Keep them declared this way round.
struct SdlDisplay::Device {
    Subsystem video{SDL_INIT_VIDEO};
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

struct SdlDisplay::SdlTexture : engine::Texture {
    // Declared before the pixels, so that the renderer is still there when they are destroyed.
    std::shared_ptr<Device> device;
    TextureHandle pixels;
    bool opaque = false;
};

SdlDisplay::SdlDisplay(engine::Size canvasSize, Mode mode) : size(canvasSize) {
    // The driver has to be settled before Device starts the video subsystem. The override priority
    // is needed because an environment variable otherwise beats the hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VideoDriver(mode), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    device = std::make_shared<Device>();
    if (!device->video.Started()) throw SdlError("there is no display to play on");

    // The window stays hidden at a provisional size until ShowWindow. With high DPI allowed, the
    // renderer may have more pixels than the window has units, so Draw measures the one and
    // ToCanvas the other.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    device->window.reset(SDL_CreateWindow("", 0, 0, kSmallestWindowWidth, kSmallestWindowHeight, flags));
    if (!device->window) throw SdlError("cannot open a window");
    device->renderer.reset(
        SDL_CreateRenderer(device->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!device->renderer) throw SdlError("cannot draw on this display");

    if (mode == Mode::Window) return;
    // While this texture is the target, SDL reports its size as the output size, so the canvas
    // fills it at a scale of one.
    offScreen.reset(SDL_CreateTexture(device->renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                      SDL_TEXTUREACCESS_TARGET, static_cast<int>(size.width),
                                      static_cast<int>(size.height)));
    if (!offScreen || SDL_SetRenderTarget(device->renderer.get(), offScreen.get()) != 0) {
        throw SdlError("cannot draw on this display");
    }
}

engine::TexturePtr SdlDisplay::Decode(engine::ByteView image, std::string_view name) {
    // These pixels are already premultiplied and last only until the next read; Upload copies them
    // before returning.
    if (const std::optional<PngReader::Picture> picture = pngReader.Read(image)) {
        return Upload({picture->width, picture->height, picture->opaque}, picture->pixels,
                      picture->width * static_cast<int>(sizeof(SDL_Color)), name);
    }
    SurfaceHandle surface(IMG_Load_RW(StreamOf(image), SDL_TRUE));
    // Premultiply reads the pixels as SDL_Color, so their bytes must lie in the order red, green,
    // blue, alpha. A failed conversion leaves the handle null, as a failed load does.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return nullptr;
    const bool opaque = Premultiply(*surface);
    return Upload({surface->w, surface->h, opaque}, surface->pixels, surface->pitch, name);
}

engine::TexturePtr SdlDisplay::Upload(const Shape& shape, const void* pixels, int pitch,
                                      std::string_view name) {
    auto texture = std::make_shared<SdlTexture>();
    texture->name = name;
    texture->width = shape.width;
    texture->height = shape.height;
    texture->opaque = shape.opaque;
    texture->device = device;
    texture->pixels.reset(SDL_CreateTexture(device->renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, shape.width, shape.height));
    if (!texture->pixels) return nullptr;
    SDL_UpdateTexture(texture->pixels.get(), nullptr, pixels, pitch);
    return texture;
}

// The sprites go straight into the window. Without a graphics card every pixel counts, and a window of half
// the canvas's size then costs a quarter.
void SdlDisplay::Draw(std::span<const engine::Sprite> sprites, engine::Color background) {
    SDL_Renderer* renderer = device->renderer.get();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const SDL_Rect area = Letterbox(size, width, height);
    // SDL takes the viewport for a scaled one.
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, &area);
    // From here on, coordinates are canvas units. A 720-wide canvas shown 450 wide is scaled by
    // 0.625.
    SDL_RenderSetScale(renderer, area.w / size.width, area.h / size.height);

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the viewport and so blackens the bars as well; the rectangle filled below
    // stays inside the picture.
    SDL_RenderClear(renderer);
    if (background.alpha > 0) {
        // A premultiplied colour is what blending over black would give: red 200 at alpha 128
        // becomes 100. It can therefore be filled in as opaque.
        const SDL_Color overBlack = Premultiplied(background);
        SDL_SetRenderDrawColor(renderer, overBlack.r, overBlack.g, overBlack.b, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(renderer, nullptr);
    }
    DrawOver(sprites);
}

// Clears nothing and sets no viewport, so it adds to the frame with whatever scale the last Draw
// left.
void SdlDisplay::DrawOver(std::span<const engine::Sprite> sprites) {
    for (const engine::Sprite& sprite : sprites) {
        // Particles take precedence, and a texture on the same sprite is then not drawn.
        if (sprite.particles) {
            DrawParticles(sprite);
        } else if (sprite.texture && sprite.color.alpha > 0) {
            DrawPicture(sprite);
        }
    }
}

void SdlDisplay::ShowWindow(const std::string& title, std::optional<engine::Size> wanted) {
    const engine::Size chosen = wanted.value_or(SizeForDisplay(size));
    SDL_Window* window = device->window.get();
    SDL_SetWindowTitle(window, title.c_str());
    SDL_SetWindowMinimumSize(window, kSmallestWindowWidth, kSmallestWindowHeight);
    SDL_SetWindowSize(window, static_cast<int>(chosen.width), static_cast<int>(chosen.height));
    // Centred after resizing, as the position depends on the final size.
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window);
    // Esc is the only key, and an input method must not swallow it.
    SDL_StopTextInput();
}

void SdlDisplay::Present() {
    SDL_RenderPresent(device->renderer.get());
}

Point SdlDisplay::ToCanvas(Point inWindow) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(device->window.get(), &width, &height);
    const SDL_Rect area = Letterbox(size, width, height);
    // A point on the bars lands outside the canvas. In a 1000 by 800 window with a 720 by 1280
    // canvas, x = 500 gives 360, while x = 100 gives -280.
    return {(inWindow.x - area.x) * size.width / area.w, (inWindow.y - area.y) * size.height / area.h};
}

SurfaceHandle SdlDisplay::Capture() {
    SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.width), static_cast<int>(size.height), 24, SDL_PIXELFORMAT_RGB24));
    // SDL may pad the surface's rows, so the copy follows the surface's pitch, not three bytes
    // times the width.
    if (!picture || SDL_RenderReadPixels(device->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24,
                                         picture->pixels, picture->pitch) != 0) {
        throw SdlError("cannot read the picture back");
    }
    return picture;
}

void SdlDisplay::DrawPicture(const engine::Sprite& sprite) {
    const auto width = static_cast<float>(sprite.texture->width);
    const auto height = static_cast<float>(sprite.texture->height);
    // A textureRect of zero width stands for the whole texture.
    const engine::Rect source =
        sprite.textureRect.width != 0 ? sprite.textureRect : engine::Rect{0, 0, width, height};
    // Pixels become fractions of the texture: 32 pixels from x = 64 in a width of 256 start at
    // 0.25 and span 0.125.
    const engine::Rect part{source.x / width, source.y / height, source.width / width,
                            source.height / height};
    AppendQuad(vertices, CornersOf(sprite, {source.width, source.height}), part, sprite.color);
    Submit(*sprite.texture, sprite.blend);
}

void SdlDisplay::DrawParticles(const engine::Sprite& sprite) {
    // Each layer has its own texture and blend, so each is a batch of its own, in the order of the
    // layers.
    for (const engine::ParticleEmitter& layer : sprite.particles->layers()) {
        if (layer.quads().empty()) continue;
        for (const engine::ParticleQuad& quad : layer.quads()) {
            AppendQuad(vertices, quad.Corners(sprite), layer.PartOf(quad), quad.color);
        }
        Submit(*layer.texture(), layer.blend());
    }
}

// Draws the quads that have been gathered, in one batch.
void SdlDisplay::Submit(const engine::Texture& texture, engine::Blend blend) {
    const int vertexCount = static_cast<int>(vertices.size());
    const int indexCount = vertexCount / kCornersPerQuad * kIndicesPerQuad;
    // The index pattern is the same for every batch, so the list is kept and only extended. With
    // 12 indices, enough for two quads, a batch of five starts adding at vertex 8 and ends with
    // 30. Smaller batches use just the front of it.
    for (int first = static_cast<int>(indices.size()) / kIndicesPerQuad * kCornersPerQuad;
         first < vertexCount; first += kCornersPerQuad) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    const auto* standIn = dynamic_cast<const TextureStandIn*>(&texture);
    if (const auto* own =
            dynamic_cast<const SdlTexture*>(standIn != nullptr ? standIn->Resolve(*this) : &texture)) {
        // What hides all behind it, as the ground does, is not worth blending.
        const bool hides = own->opaque && blend == engine::Blend::Normal &&
                           std::ranges::all_of(vertices, [](const SDL_Vertex& corner) {
                               return corner.color.a == SDL_ALPHA_OPAQUE;
                           });
        // The mode is stored in the texture, so it is set again for each batch. At full alpha the
        // target's factor is zero, so copying gives the same picture as Normal blending.
        SDL_SetTextureBlendMode(own->pixels.get(), hides ? SDL_BLENDMODE_NONE : PremultipliedBlend(blend));
        SDL_RenderGeometry(device->renderer.get(), own->pixels.get(), vertices.data(), vertexCount,
                           indices.data(), indexCount);
    }
    // Emptied even when nothing was drawn, or these quads would appear in the next batch with its
    // texture.
    vertices.clear();
}

}  // namespace desktop
