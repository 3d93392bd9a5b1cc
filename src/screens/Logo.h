/*
 * Declares the title screen, which needs Init before Update and Draw.
 */
#pragma once

#include <string_view>

#include "framework/HLayer.h"
#include "framework/TextImage.h"

class FadeEffect;
class SoundEngine;
class UserData;

// Shows the title for a moment while the sign-in gets under way.
class Logo {
public:
    void Init(HLayer* drawOn, SoundEngine*, FadeEffect*);
    void Load_Content();
    static engine::Bytes getImageTextData(std::string_view text, const TextImageStyle& style);
    ScreenId Update();
    void Draw();
    void Touch(engine::Point, TouchPhase) {}
    void Dispose();

    // Not owned. It must be set before Draw, which reads the language through it.
    UserData* userData = nullptr;

private:
    // Borrowed from Init and null until then.
    HLayer* layer = nullptr;
    TextureList textures;
    int frameCount = 0;
    ScreenId nextScreen = ScreenId::Logo;
};
