#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Bytes.h"
#include "engine/ColorLayer.h"
#include "framework/Enums.h"
#include "framework/Layout.h"
#include "framework/TextureList.h"
#include "framework/Types.h"

using StringTable = std::vector<std::string>;

// The layer through which everything draws. Each draw call adds one sprite to this frame, centred on `at`,
// over those before it. `k` multiplies designScale, and a `rect` of width 0 means the whole texture.
class HLayer {
public:
    using Point = engine::Point;
    using Rect = engine::Rect;
    using TexturePtr = engine::TexturePtr;

    static constexpr int kZOrder = 1;

    void Init(engine::ColorLayer* root, LanguageCode language);
    void initFlicker();
    void Dispose();

    Layout layout() const { return {windowWidth, windowHeight, designScale}; }

    // A picture that cannot be read, or a text that gave no image, takes its place as the empty texture.
    void Load_Texture(TextureList& list, std::string_view path);
    void Load_Texture(TexturePtr& texture, std::string_view path);
    void ConvertTexture(std::string_view path, TextureList& list);
    void ConvertTexture(std::string_view path, TexturePtr& texture);
    void ConvertTexture(TextureList& list, engine::ByteView image);
    void ConvertTexture(TextureList& list, engine::ByteView image, int length);
    void Load_Image(TextureList& list, engine::ByteView image);
    void Dispose_Texture(TextureList& list, int count = 0);
    void Dispose_Texture(TexturePtr& texture);

    // Empty when the index lies outside the table.
    std::string_view getString(AnyIndex index) const;
    int getStringLenth(AnyIndex index) const;

    static engine::Blend Blend_State(int state);

    void Draw(const TexturePtr& texture, Point at, float k = 1, Rect rect = {}, bool flip = false,
              int zOrder = kZOrder);
    // Scaled by backgroundScale, so that it covers a window of any shape.
    void DrawBg(const TexturePtr& texture, Point at, float k = 1, Rect rect = {}, bool flip = false);
    // A colour with any channel at 255 leaves the picture untinted. Its alpha is not used.
    void DrawSetColorImage(const TexturePtr& texture, Point at, engine::Color colour, float k = 1,
                           Rect rect = {});
    void Alpha_Effect(const TexturePtr& texture, Point at, float rotation, float opacity, float k = 1,
                      bool flip = false, bool additive = false, Rect rect = {}, int zOrder = kZOrder);
    void Overlay_Effect_White(const TexturePtr& texture, Point at, float rotation, float opacity, float k = 1,
                              Rect rect = {});

    void DrawImage(engine::ByteView image, Point at, float k = 1, Rect rect = {});
    void DrawTTFFont(std::string_view, Point, float) {}
    void DrawTTFFont(std::string_view, Point, float, engine::Size, engine::Color) {}
    void DrawSetColor(const TexturePtr& texture, Point at, engine::Color colour, float k = 1, Rect rect = {});
    void Push_Effect(const TexturePtr& texture, Point at, float rotation, float opacity, float k = 1,
                     Rect rect = {});
    void Overlay_Effect(const TexturePtr& texture, Point at, float rotation, float opacity, float k = 1,
                        Rect rect = {});
    // Smaller the nearer it lies to the top of the window.
    void Scale_Effect(const TexturePtr& texture, Point at, int opacity, Rect rect = {});
    // Shows for 25 calls and hides for 25.
    void Flicker_Effect(const TexturePtr& texture, Point at, Rect rect = {});
    // These three leave designScale out.
    void Real_Size(const TexturePtr& texture, Point at, float scale, int opacity, bool flip = false,
                   Rect rect = {});
    void Line_Draw(const TexturePtr& texture, Point at, Rect rect, float rotation, engine::Color colour);
    void View_Block(const TexturePtr& texture, Point at, float scale, float rotation, bool flip = false,
                    Rect rect = {});

    engine::ColorLayer* rootLayer = nullptr;
    float windowWidth = 0;
    float windowHeight = 0;
    float designScale = 1;
    float backgroundScale = 1;

private:
    StringTable stringArray;
    int flickerCount = 0;
    int flickerAlpha = engine::kOpaque;
};
