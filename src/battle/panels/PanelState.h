// The state of the tab panels. Positions are window pixels unless said otherwise.
#pragma once

#include <cstdint>

#include "battle/TextureIds.h"
#include "framework/CButton.h"

enum class MenuTab : std::uint8_t { None, Hq, Tank, Lab, Achieve, Shop };

constexpr int kTabCount = 5;
constexpr int kNoTab = -1;

// A tab's place in the strip at the bottom.
constexpr int TabIndex(MenuTab tab) {
    return static_cast<int>(tab) - 1;
}

// Touches wait while it is not Idle.
enum class PanelMotion { Idle, SlidingIn, SlidingOut, Gliding };

struct PanelState {
    static constexpr float kClosedOffset = 850;

    PanelMotion panelMotion = PanelMotion::Idle;
    float panelOffset = kClosedOffset;  // How far the panel has slid down, in design units.
    bool tabOpen = false;
    int selectedTab = kNoTab;
    float panelTop = 0;
};

struct MenuListScroll {
    bool overscroll = false;  // The list has been pulled as far past its end as it goes.
    float listY = 0;
    float listTarget = 0;
    float listRange = 0;
    float listUpper = 0;  // The bounds of listY at rest.
    float listLower = 0;
    float clipTop = 0;     // How much the header hides of the row being drawn,
    float clipBottom = 0;  // and of that row's buttons. Both in design units.
    float glideSpeed = 0;  // Per frame. Everything else that slides uses it too.
    int glideFactor = 10;
};

enum RowState : int {
    RowStateReady,
    RowStateLocked,
    RowStateShort,
    RowStateInProgress,
    RowStateAllDone,
    RowStateRunning = 6,
    RowStateNoVideo,
    RowStateMax,
    RowStateNeedsPrevious,
};

// The caption of a row's action button.
using RowLabel = UiLabel;

constexpr RowLabel UpgradeLabel(int level, int topLevel) {
    if (level >= topLevel) return RowLabel::MaxLevel;
    return level > 0 ? RowLabel::Upgrade : RowLabel::Buy;
}

constexpr RowState ReadyIf(bool affordable) {
    return affordable ? RowStateReady : RowStateShort;
}

// Of whatever is locked or out of reach.
constexpr int kDimOpacity = 128;

// A row's shape, in design units. The buttons' x is from the middle of the window.
constexpr int kVisibleRows = 4;
constexpr engine::Size kRowSize{1080, 210};
constexpr engine::Size kRowIconSize{160, 160};
constexpr engine::Size kRowActionSize{276, 160};
constexpr float kRowIconX = -427;
constexpr float kRowActionX = 372;

struct MenuRow {
    static constexpr int kNoFlash = -1;

    void StartFlash() { flash = 0; }

    CButton icon;
    CButton action;
    RowState state = RowStateLocked;
    float y = 0;
    int itemId = 0;
    Ui actionTexture = Ui::OrangeButton;
    RowLabel label = RowLabel::Buy;
    int flash = kNoFlash;  // Counts from 0 to 255 while the flash of an upgrade fades.
};

// What a touch on the list has clicked.
struct RowTap {
    enum Target { Nothing, Icon, Action };

    Target target = Nothing;
    int position = 0;
};
