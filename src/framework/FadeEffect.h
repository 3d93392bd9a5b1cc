#pragma once

#include "framework/HLayer.h"

// Full-screen overlays, and the fade from black that follows a change of screen.
class FadeEffect {
public:
    void Init(HLayer* drawOn);
    void Dispose();

    // Arms the fade from black; each Fade_Out then draws one of its nine frames, over everything else.
    void Fade_Set();
    void Fade_Out();
    void Fade_In();

    void Fade_Screen(int opacity, int zOrder = HLayer::kZOrder);
    void Fade_YellowScreen(int opacity, int zOrder);
    void Fade_BlueScreen(int opacity);
    void Fade_WhiteScreen(int opacity);

    int fadeAlpha = 0;
    bool fadeActive = false;

private:
    enum class Overlay { Black, Blue, White, Yellow };

    void DrawOverlay(Overlay overlay, int opacity, int zOrder);

    TextureList overlays;
    HLayer* layer = nullptr;
};
