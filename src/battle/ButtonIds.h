// The battle screen's buttons. Buttons.cpp lays them out, in the same order.
#pragma once

enum class MainButton {
    TapArea,  // The whole screen; never drawn.
    Option,
    DailyReward,
    HqTab,  // The five tabs, in MenuTab order.
    TankTab,
    LabTab,
    AchieveTab,
    ShopTab,
    Skill0,
    Skill1,
    Skill2,
    PanelClose,
    Multiplier,
    Header0,  // What the three header buttons do is up to the open tab.
    Header1,
    Header2,
    SupplyBox,  // Follows the airship; never drawn.
    BossCall,
    Retreat,
    Count
};

enum class PopupButton {
    DialogLeft,
    DialogRight,
    DialogClose,
    SpareLink,
    VideoLink,
    InfoClose,
    BookClose,
    BookBack,
    PromotionCancel,
    PromotionConfirm,
    DialogOk,
    OptionClose,  // Also wakes the sleep screen.
    Music,
    Effects,
    Push,
    CloudSave,
    CloudLoad,
    Sleep,
    Mail,
    Social,
    Review,
    SpareWide,
    SpareSmall,
    PromotionSlot0,  // One for each of the eight tank slots.
    Count = PromotionSlot0 + 8
};

// The tank book's slots. In design units: where its list starts, and each row from there.
inline constexpr int kBookColumns = 5;
inline constexpr int kBookRows = 6;
inline constexpr float kBookListTop = 130;
inline constexpr float kBookRowY[kBookRows] = {231, 468, 931, 1394, 1857, 2320};
// Where the description starts on a tank's page.
inline constexpr float kBookTextTop = 1230;
