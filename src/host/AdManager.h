#pragma once

#include "host/Exports.h"

// Banners and interstitial advertisements. The game never learns what became of them.
class AdManager {
public:
    static void TopBannerOn() { JNI_TopBannerOn(); }
    static void BottomBannerOn() { JNI_BottomBannerOn(); }
    static void BannerOff() { JNI_BannerOff(); }
    static void InterstitialLoad() { JNI_InterstitialLoad(); }
    static void InterstitialOn() { JNI_InterstitialOn(); }
};
