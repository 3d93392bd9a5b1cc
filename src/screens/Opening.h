#pragma once

#include <array>
#include <string_view>

#include "framework/HLayer.h"
#include "framework/HTimer.h"
#include "framework/TextImage.h"

class FadeEffect;
class SoundEngine;
class UserData;

// The story in two pages, which a touch hurries and a returning player is spared.
class Opening {
public:
    void Init(HLayer* drawOn, SoundEngine* sound, FadeEffect* fadeEffect);
    void Load_Content();
    static engine::Bytes getImageTextData(std::string_view text, const TextImageStyle& style);
    // Whether the player was in battle only minutes ago.
    bool ChkComebackTime() const;
    ScreenId Update();
    void Draw();
    void Touch(engine::Point, TouchPhase);
    void Dispose();

    UserData* userData = nullptr;

private:
    static constexpr int kPageCount = 2;

    // Each page goes through these.
    enum class Phase { FadeIn, Hold, FadeOut };

    void TellHost();
    void StepPage();
    void TurnPage();
    bool OnLastPage() const { return page == kPageCount - 1; }

    HLayer* layer = nullptr;
    FadeEffect* fade = nullptr;
    HTimer comebackTimer;
    TextureList textures;  // The pages' pictures, then their texts.
    std::array<float, kPageCount> textHeights{};
    ScreenId nextScreen = ScreenId::Opening;
    int page = 0;
    Phase phase = Phase::FadeIn;
    int alpha = 0;  // Of the black over the page. While a page holds, it counts on down as the clock.
    bool skip = false;
};
