/*
 * Loads pictures and texts, and turns draw calls into sprites on the root layer. Loads by path run
 * through FileSystem to Decode, and a failure yields an empty texture and a report. Draw calls
 * build a sprite with Placed, change what differs and hand it to rootLayer; many scale by
 * designScale, which Init derives from the window. Init must therefore come before any drawing,
 * and the platform must know its window size by then. The blink counters belong to the layer, not
 * to a picture.
 */
#include "framework/HLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Platform.h"
#include "engine/PropertyList.h"
#include "engine/Report.h"
#include "framework/FileSystem.h"

namespace {

constexpr engine::Size kDesignSize{1080, 1920};

// A text's place in the file is its index, so both language files need the same order. A file that
// cannot be loaded gives an empty table, and every lookup then returns an empty text.
StringTable ReadStringTable(LanguageCode language) {
    const auto file = engine::PropertyList::Load(language == LanguageCode::Korean ? "Data/string_kr.xml"
                                                                                  : "Data/string_en.xml");
    StringTable table;
    if (file) {
        for (const engine::PropertyList& entry : (*file)["tank"].items()) {
            table.push_back(entry.text());
        }
    }
    return table;
}

engine::TexturePtr Decode(engine::ByteView image, std::string_view name = {}) {
    return image.empty() ? nullptr : engine::CurrentPlatform().display.Decode(image, name);
}

// The common start of the sprites here. Rotation, flip, colour and blend keep their defaults until
// a caller sets them.
engine::Sprite Placed(const engine::TexturePtr& texture, engine::Point at, float scale, engine::Rect rect) {
    return {.texture = texture,
            .position = at,
            .textureRect = rect,
            .scaleX = scale,
            .scaleY = scale,
            .zOrder = HLayer::kZOrder};
}

// Only the low eight bits of the whole part count.
engine::Sprite Faded(engine::Sprite sprite, float rotation, float opacity,
                     engine::Blend blend = engine::Blend::Normal) {
    sprite.rotation = rotation;
    // The detour through a wide integer matters because converting a float that does not fit
    // straight to a byte is undefined. Here 300.7 becomes 300 and then 44, and -1 becomes 255.
    sprite.color.alpha = static_cast<std::uint8_t>(static_cast<std::int64_t>(opacity));
    sprite.blend = blend;
    return sprite;
}

// Flicker_Effect and Line_Draw stand on whole pixels.
engine::Point Whole(engine::Point at) {
    return {std::trunc(at.x), std::trunc(at.y)};
}

engine::Color Opaque(engine::Color colour) {
    return {colour.red, colour.green, colour.blue};
}

}  // namespace

void HLayer::Init(engine::ColorLayer* root, LanguageCode language) {
    rootLayer = root;
    stringArray = ReadStringTable(language);
    const engine::Size window = engine::CurrentPlatform().windowSize;
    windowWidth = window.width;
    windowHeight = window.height;
    designScale = windowWidth / kDesignSize.width;
    // The larger ratio wins, so that a background leaves no gap. A window of 1080 x 2400 gives
    // designScale 1 and backgroundScale 1.25, which stretches 1080 x 1920 to 1350 x 2400.
    backgroundScale = std::max(designScale, windowHeight / kDesignSize.height);
}

void HLayer::initFlicker() {
    flickerCount = 0;
    flickerAlpha = engine::kOpaque;
}

void HLayer::Dispose() {
    stringArray.clear();
}

void HLayer::Load_Texture(TextureList& list, std::string_view path) {
    ConvertTexture(path, list);
}

void HLayer::Load_Texture(TexturePtr& texture, std::string_view path) {
    ConvertTexture(path, texture);
}

void HLayer::ConvertTexture(std::string_view path, TextureList& list) {
    TexturePtr texture;
    ConvertTexture(path, texture);
    // An empty texture is appended as well, so later pictures keep the indices their callers
    // expect.
    list.Append(std::move(texture));
}

void HLayer::ConvertTexture(std::string_view path, TexturePtr& texture) {
    texture = Decode(FileSystem::getImageData(path), path);
    if (!texture) engine::ReportOnce("cannot read " + std::string(path));
}

void HLayer::ConvertTexture(TextureList& list, engine::ByteView image) {
    list.Append(Decode(image));
}

void HLayer::ConvertTexture(TextureList& list, engine::ByteView image, int length) {
    // A negative length becomes 0 and yields an empty texture; one beyond the end takes the whole
    // buffer.
    ConvertTexture(list, image.first(std::clamp<std::ptrdiff_t>(length, 0, std::ssize(image))));
}

void HLayer::Load_Image(TextureList& list, engine::ByteView image) {
    ConvertTexture(list, image);
}

void HLayer::Dispose_Texture(TextureList& list, int) {
    list.Clear();
}

void HLayer::Dispose_Texture(TexturePtr& texture) {
    texture.reset();
}

std::string_view HLayer::getString(AnyIndex index) const {
    return FileSystem::getXMLStr(stringArray, index.value);
}

int HLayer::getStringLenth(AnyIndex index) const {
    return FileSystem::getXMLStrLneth(stringArray, index.value);
}

engine::Blend HLayer::Blend_State(int state) {
    return state == 0 ? engine::Blend::Additive : engine::Blend::Normal;
}

void HLayer::Draw(const TexturePtr& texture, Point at, float k, Rect rect, bool flip, int zOrder) {
    Alpha_Effect(texture, at, 0, engine::kOpaque, k, flip, false, rect, zOrder);
}

void HLayer::DrawBg(const TexturePtr& texture, Point at, float k, Rect rect, bool flip) {
    // backgroundScale already contains the window's ratio, so this goes through Real_Size, which
    // does not multiply by designScale again.
    Real_Size(texture, at, backgroundScale * k, engine::kOpaque, flip, rect);
}

void HLayer::DrawSetColorImage(const TexturePtr& texture, Point at, engine::Color colour, float k,
                               Rect rect) {
    engine::Sprite sprite = Placed(texture, at, designScale * k, rect);
    if (colour.red != 255 && colour.green != 255 && colour.blue != 255) sprite.color = Opaque(colour);
    rootLayer->AddSprite(std::move(sprite));
}

void HLayer::Alpha_Effect(const TexturePtr& texture, Point at, float rotation, float opacity, float k,
                          bool flip, bool additive, Rect rect, int zOrder) {
    const engine::Blend blend = additive ? engine::Blend::Additive : engine::Blend::Normal;
    engine::Sprite sprite = Faded(Placed(texture, at, designScale * k, rect), rotation, opacity, blend);
    sprite.flipX = flip;
    sprite.zOrder = zOrder;
    rootLayer->AddSprite(std::move(sprite));
}

void HLayer::Overlay_Effect_White(const TexturePtr& texture, Point at, float rotation, float opacity, float k,
                                  Rect rect) {
    Push_Effect(texture, at, rotation, opacity, k, rect);
}

void HLayer::DrawImage(engine::ByteView image, Point at, float k, Rect rect) {
    // The bytes are decoded anew at each call, so a picture shown every frame costs less when kept
    // as a texture.
    Draw(Decode(image), at, k, rect);
}

void HLayer::DrawSetColor(const TexturePtr& texture, Point at, engine::Color colour, float k, Rect rect) {
    DrawSetColorImage(texture, at, colour, k, rect);
}

void HLayer::Push_Effect(const TexturePtr& texture, Point at, float rotation, float opacity, float k,
                         Rect rect) {
    Alpha_Effect(texture, at, rotation, opacity, k, false, true, rect);
}

void HLayer::Overlay_Effect(const TexturePtr& texture, Point at, float rotation, float opacity, float k,
                            Rect rect) {
    rootLayer->AddSprite(
        Faded(Placed(texture, at, designScale * k, rect), rotation, opacity, engine::Blend::MultiplyOver));
}

void HLayer::Scale_Effect(const TexturePtr& texture, Point at, int opacity, Rect rect) {
    constexpr double kShrinkAtTop = 0.55;
    // depth is 1 at the top edge and 0 at the bottom. The scale is thus 0.45 of designScale at the
    // top, 0.725 halfway down and the full value at the bottom.
    const double depth = (double{windowHeight} - at.y) / windowHeight;
    const auto scale = static_cast<float>(designScale * (1 - depth * kShrinkAtTop));
    Real_Size(texture, at, scale, opacity, false, rect.width > 0 ? rect : Rect{});
}

void HLayer::Flicker_Effect(const TexturePtr& texture, Point at, Rect rect) {
    constexpr int kCallsPerBlink = 25;
    // The count is tested before it rises: calls 1 to 25 show the picture, calls 26 to 50 add it
    // with opacity 0, and call 51 resets and shows it again. Two flickering pictures in a frame
    // use up the count twice as fast.
    if (flickerCount == kCallsPerBlink) {
        flickerAlpha = 0;
    } else if (flickerCount == 2 * kCallsPerBlink) {
        initFlicker();
    }
    ++flickerCount;
    Real_Size(texture, Whole(at), designScale, flickerAlpha, false, rect);
}

void HLayer::Real_Size(const TexturePtr& texture, Point at, float scale, int opacity, bool flip, Rect rect) {
    engine::Sprite sprite = Placed(texture, at, scale, rect);
    sprite.color.alpha = static_cast<std::uint8_t>(opacity);
    sprite.flipX = flip;
    rootLayer->AddSprite(std::move(sprite));
}

void HLayer::Line_Draw(const TexturePtr& texture, Point at, Rect rect, float rotation, engine::Color colour) {
    if (rect.width == 0) {
        return;  // A line of no length, not the whole texture.
    }
    engine::Sprite sprite = Placed(texture, Whole(at), 1, rect);
    sprite.rotation = rotation;
    sprite.color = Opaque(colour);
    rootLayer->AddSprite(std::move(sprite));
}

void HLayer::View_Block(const TexturePtr& texture, Point at, float scale, float rotation, bool flip,
                        Rect rect) {
    engine::Sprite sprite = Placed(texture, at, scale, rect);
    sprite.rotation = rotation;
    sprite.flipX = flip;
    // One above the usual order, so that it stands over pictures added later with kZOrder.
    sprite.zOrder = kZOrder + 1;
    rootLayer->AddSprite(std::move(sprite));
}
