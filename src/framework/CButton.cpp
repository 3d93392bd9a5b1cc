/*
 * Keeps a button's place, touch area and look, and adds its sprites to the layer. Touch and
 * drawing meet in the pressed flag: Touch raises it while a finger is down inside, and the next
 * View that is not const lowers it and draws one glowing frame. Init has to come first, since it
 * gives the size from which later moves rebuild the touch area.
 */
#include "framework/CButton.h"

#include <utility>

namespace {

// A button lower than this is hard to hit, so its touch area reaches beyond it. Design units.
constexpr float kShortHeight = 100;
constexpr float kReachAbove = 5;
constexpr float kReachBelow = 15;

constexpr engine::Color kUntinted{};
constexpr engine::Color kGrey{150, 150, 150};
constexpr engine::Color kDarkGrey{100, 100, 100};
constexpr std::uint8_t kGlowOpacity = 160;

}  // namespace

void CButton::Init(const engine::TexturePtr& picture, engine::Point centre, engine::Size designSize,
                   engine::Rect part, float k, float pictureScale, SoundEngine* soundEngine) {
    sound = soundEngine;
    texture = picture;
    basePos = centre;
    size = {designSize.width * k, designSize.height * k};
    texRect = part;
    drawScale = pictureScale;
    ResetTouchRect(centre);
    // This has to follow ResetTouchRect, which would overwrite it. With k = 0.5 a design height of
    // 80 is 40 pixels, under the limit of 50, so the area starts 2.5 pixels higher and is 50 tall.
    if (size.height < kShortHeight * k) {
        touchRect.y -= kReachAbove * k;
        touchRect.height += (kReachAbove + kReachBelow) * k;
    }
    pressed = false;
    SetOn(true);
}

bool CButton::Touch(engine::Point point, TouchPhase phase) {
    if (!enabled || !touchRect.Contains(point)) return false;
    if (phase != TouchPhase::Up) pressed = true;
    return phase == TouchPhase::Up;
}

void CButton::View(HLayer* layer) {
    View(layer, std::exchange(pressed, false));
}

void CButton::View(HLayer* layer, engine::Color colour) {
    Draw(*layer, {colour.red, colour.green, colour.blue}, kDarkGrey, std::exchange(pressed, false));
}

void CButton::View(HLayer* layer, bool glow) const {
    Draw(*layer, kUntinted, kGrey, glow);
}

void CButton::ResetTouchRect(engine::Point centre) {
    pos = centre;
    touchRect = engine::Rect::Around(pos, size);
}

void CButton::Move(engine::Point offset) {
    // Measured from basePos, so repeated moves do not add up until SetPos makes the present place
    // the base.
    ResetTouchRect(basePos + offset);
}

void CButton::SetPos() {
    basePos = pos;
    ResetTouchRect(pos);
}

void CButton::Draw(HLayer& layer, engine::Color tint, engine::Color offTint, bool glow) const {
    const float scale = drawScale * layer.designScale;
    engine::Sprite sprite{.texture = texture,
                          .position = pos,
                          .textureRect = texRect,
                          .scaleX = scale,
                          .scaleY = scale,
                          .color = enabled && shown ? tint : offTint,
                          .zOrder = HLayer::kZOrder};
    layer.rootLayer->AddSprite(sprite);
    // A second pass over the same picture adds light, in the tint even when the button is drawn in
    // offTint.
    if (glow) {
        sprite.color = {tint.red, tint.green, tint.blue, kGlowOpacity};
        sprite.blend = HLayer::Blend_State(0);
        layer.rootLayer->AddSprite(std::move(sprite));
    }
}
