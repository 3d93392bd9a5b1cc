/*
 * Covers the window with a stretched picture at a given opacity, and steps the black one through a
 * fade. The flag fadeActive decides which half may run: Fade_In draws while it is clear and sets
 * it once fadeAlpha is opaque, and Fade_Out draws while it is set and clears it at zero. Each
 * therefore ends in the state from which the other starts. Init must come before any drawing,
 * because it supplies the layer.
 */
#include "framework/FadeEffect.h"

#include <algorithm>
#include <array>

namespace {

// In the order of FadeEffect::Overlay.
constexpr std::array kOverlayPaths{"Texture/Fade/Black.qvi", "Texture/Fade/Blue.qvi",
                                   "Texture/Fade/White.qvi", "Texture/Fade/Yellow.qvi"};

constexpr int kFadeStep = 30;
constexpr int kFadeZOrder = 5;
constexpr float kOverhang = 50;  // Pixels beyond each edge of the window.

}  // namespace

void FadeEffect::Init(HLayer* drawOn) {
    layer = drawOn;
    overlays.Clear();
    for (const char* path : kOverlayPaths) {
        layer->Load_Texture(overlays, path);
    }
}

void FadeEffect::Dispose() {
    overlays.Clear();
}

void FadeEffect::Fade_Set() {
    fadeAlpha = engine::kOpaque;
    fadeActive = true;
}

void FadeEffect::Fade_Out() {
    if (fadeActive) {
        Fade_Screen(fadeAlpha, kFadeZOrder);
        // Drawing comes before the step, so the first frame is fully black. From 255 the ninth
        // frame is drawn at 15, and the clamp then ends at 0.
        fadeAlpha = std::max(fadeAlpha - kFadeStep, 0);
        fadeActive = fadeAlpha > 0;
    }
}

void FadeEffect::Fade_In() {
    if (!fadeActive) {
        Fade_Screen(fadeAlpha, kFadeZOrder);
        fadeAlpha = std::min(fadeAlpha + kFadeStep, engine::kOpaque);
        fadeActive = fadeAlpha == engine::kOpaque;
    }
}

void FadeEffect::Fade_Screen(int opacity, int zOrder) {
    DrawOverlay(Overlay::Black, opacity, zOrder);
}

void FadeEffect::Fade_YellowScreen(int opacity, int zOrder) {
    DrawOverlay(Overlay::Yellow, opacity, zOrder);
}

void FadeEffect::Fade_BlueScreen(int opacity) {
    DrawOverlay(Overlay::Blue, opacity, HLayer::kZOrder);
}

void FadeEffect::Fade_WhiteScreen(int opacity) {
    DrawOverlay(Overlay::White, opacity, HLayer::kZOrder);
}

void FadeEffect::DrawOverlay(Overlay overlay, int opacity, int zOrder) {
    const engine::TexturePtr& texture = overlays[overlay];
    // A picture that failed to load still holds its slot, so the enum keeps matching the list and
    // that overlay is skipped.
    if (!texture) return;
    layer->rootLayer->AddSprite({
        .texture = texture,
        .position = layer->layout().Centre(0, 0),
        .scaleX = (layer->windowWidth + 2 * kOverhang) / static_cast<float>(texture->width),
        .scaleY = (layer->windowHeight + 2 * kOverhang) / static_cast<float>(texture->height),
        .color = {.alpha = static_cast<std::uint8_t>(opacity)},
        .zOrder = zOrder,
    });
}
