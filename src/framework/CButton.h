#pragma once

#include "framework/HLayer.h"
#include "framework/Types.h"

class SoundEngine;

// A picture that can be clicked. Its owner draws it every frame, hands it the touches and plays the sound.
class CButton {
public:
    // The size is in design units, and k turns it into pixels.
    void Init(const engine::TexturePtr& picture, engine::Point centre, engine::Size designSize,
              engine::Rect part, float k, float pictureScale = 1, SoundEngine* soundEngine = nullptr);

    // True for a touch that ends inside, wherever it began.
    bool Touch(engine::Point point, TouchPhase phase);

    void View(HLayer* layer);
    void View(HLayer* layer, engine::Color colour);
    void View(HLayer* layer, bool glow) const;

    // Each of these makes the touch area exactly the picture, also for a short button.
    void ResetTouchRect(engine::Point centre);
    void Move(engine::Point offset);
    void SetPos();

    void SetOn(bool on) { enabled = shown = on; }

    SoundEngine* sound = nullptr;
    engine::TexturePtr texture{};
    engine::Point basePos{};
    engine::Point pos{};
    engine::Size size{};
    engine::Rect touchRect{};
    engine::Rect texRect{};
    float drawScale = 1;
    bool pressed = false;  // Touched since it was last drawn.
    bool enabled = false;
    bool shown = false;  // Clear, it only turns grey: an owner that hides the button tests this itself.

private:
    void Draw(HLayer& layer, engine::Color tint, engine::Color offTint, bool glow) const;
};
