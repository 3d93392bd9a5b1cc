// What the five panels have in common: opening and closing, the frame, and the list of rows.
#include <algorithm>
#include <iterator>

#include "battle/PlayTank.h"

namespace {

struct Tab {
    void (PlayTank::*init)();
    void (PlayTank::*viewRows)();
    void (PlayTank::*viewHeader)();
    bool (PlayTank::*touch)(engine::Point, TouchPhase);
    void (PlayTank::*refresh)();
    void (PlayTank::*dispose)();
};

// By TabIndex.
constexpr Tab kTabs[kTabCount] = {
    {&PlayTank::InitHqPause, &PlayTank::ViewHqMenuList, &PlayTank::ViewHqPause, &PlayTank::TouchHqPause,
     &PlayTank::ChkHqMenuList, &PlayTank::DisposeHqPause},
    {&PlayTank::InitTankPause, &PlayTank::ViewHeroMenuList, &PlayTank::ViewTankPause,
     &PlayTank::TouchTankPause, &PlayTank::ChkHeroMenuList, &PlayTank::DisposeTankPause},
    {&PlayTank::InitLabPause, &PlayTank::ViewLabMenuList, &PlayTank::ViewLabPause, &PlayTank::TouchLabPause,
     &PlayTank::ChkLabMenuList, &PlayTank::DisposeLabPause},
    {&PlayTank::InitAchivePause, &PlayTank::ViewAchieveMenuList, &PlayTank::ViewAchivePause,
     &PlayTank::TouchAchivePause, &PlayTank::ChkAchieveMenuList, &PlayTank::DisposeAchivePause},
    {&PlayTank::InitShopPause, &PlayTank::ViewShopMenuList, &PlayTank::ViewShopPause,
     &PlayTank::TouchShopPause, &PlayTank::ChkShopMenuList, &PlayTank::DisposeShopPause},
};

// In design units: the list from the panel's top edge, and the middle of its first row from there.
constexpr float kListTop = 67;
constexpr float kFirstRowY = 104;

// Null while no panel exists.
const Tab* OpenTab(const PlayTank& screen) {
    const int index = TabIndex(screen.gamePause.tab);
    return index >= 0 && index < kTabCount ? &kTabs[index] : nullptr;
}

void RunOnOpenTab(PlayTank& screen, void (PlayTank::*Tab::*step)()) {
    if (const Tab* tab = OpenTab(screen)) (screen.*(tab->*step))();
}

float RowY(const PlayTank& screen, int position) {
    return screen.list.listY + (kRowSize.height * position + kFirstRowY) * screen.at.scale;
}

}  // namespace

void PlayTank::SetPause(MenuTab tab) {
    if (gamePause.open) return;
    gamePause.On(tab);
    InitPause();
}

void PlayTank::InitPause() {
    list.overscroll = false;
    RunOnOpenTab(*this, &Tab::init);
    ChkStateMenuList();
}

void PlayTank::DisposePause() {
    DisposeMenuList();
    if (OpenTab(*this)) newNotice[TabIndex(gamePause.tab)] = false;
    RunOnOpenTab(*this, &Tab::dispose);
    gamePause.Off();
}

void PlayTank::ViewPause() {
    layer->Draw(UiTextures[Ui::BlackPanel], PanelPoint(0, 492));
    RunOnOpenTab(*this, &Tab::viewRows);
    layer->Draw(UiTextures[Ui::PanelHeader], PanelPoint(0, 50));
    ViewSlidingButton(MainButton::PanelClose);
    RunOnOpenTab(*this, &Tab::viewHeader);
}

bool PlayTank::TouchPause(Point point, TouchPhase phase) {
    const Tab* tab = OpenTab(*this);
    if (!tab || !(this->*tab->touch)(point, phase)) return false;
    // A second tap can arrive within the same frame, and must not buy what is no longer on offer.
    ChkStateMenuList();
    return true;
}

void PlayTank::ChkStateMenuList() {
    RunOnOpenTab(*this, &Tab::refresh);
}

void PlayTank::StartMenuList() {
    DisposeMenuList();
    list.listY = list.listTarget = list.listUpper = list.listLower = panel.panelTop + kListTop * at.scale;
    list.listRange = list.clipTop = list.clipBottom = 0;
}

void PlayTank::AddMenuRow(int itemId, const engine::TexturePtr& icon, Ui actionTexture) {
    const int position = static_cast<int>(menuRows.size());
    MenuRow& row = menuRows.emplace_back();
    row.itemId = itemId;
    row.actionTexture = actionTexture;
    row.y = RowY(*this, position);
    row.icon.Init(icon, {at.Top(kRowIconX, 0).x, row.y}, kRowIconSize, {}, at.scale, 1, sound);
    row.action.Init(UiTextures[actionTexture], {at.Top(kRowActionX, 0).x, row.y}, kRowActionSize, {},
                    at.scale, 1, sound);

    list.listRange = std::max(position + 1 - kVisibleRows, 0) * kRowSize.height * at.scale;
    list.listLower = list.listUpper - list.listRange;
}

void PlayTank::ResetList() {
    for (int position = 0; position < std::ssize(menuRows); ++position) {
        MenuRow& row = menuRows[position];
        row.y = RowY(*this, position);
        row.icon.ResetTouchRect({row.icon.pos.x, row.y});
        row.action.ResetTouchRect({row.action.pos.x, row.y});
    }
}

// Brings the row to the top; a list that ends sooner springs back.
void PlayTank::GlideToRow(int position) {
    list.listTarget = list.listUpper - kRowSize.height * position * at.scale;
    panel.panelMotion = PanelMotion::Gliding;
}

// Locked rows take no touch, and only ready ones have a working action button.
RowTap PlayTank::TouchRows(Point point, TouchPhase phase) {
    if (point.y < list.listUpper) return {};  // What has scrolled under the header is out of reach.
    for (int position = 0; position < std::ssize(menuRows); ++position) {
        MenuRow& row = menuRows[position];
        if (row.state == RowStateLocked) continue;
        if (row.icon.Touch(point, phase)) return {RowTap::Icon, position};
        if (row.state == RowStateReady && row.action.Touch(point, phase)) return {RowTap::Action, position};
    }
    return {};
}
