// The shop's panel. A row's itemId is its ShopRow; the gem packs are not on sale and have no rows.
#include <algorithm>

#include "battle/TextFormat.h"
#include "battle/panels/RowFrame.h"
#include "host/AdVideoManager.h"
#include "host/Util.h"

namespace {

constexpr MainButton kBoostsButton = MainButton::Header0;
constexpr MainButton kLocksButton = MainButton::Header2;

// Positions in the list.
constexpr int kFirstBoostPosition = ShopRowCrossFire2Min;
// Up to the first gem pack, positions and ShopRow values are the same. The locks come right after,
// so the gem packs' values are skipped.
constexpr int kFirstLockPosition = ShopRowFirstGemPack;
constexpr int kListLength = kFirstLockPosition + kSlotCount;

constexpr double kBossesPerGoldPack = 50;

// Serves both the description and the purchase, so text and payout follow one formula: with
// bossGold at 200 the pack holds 10,000.
double GoldPackAmount(const UserData& data) {
    return kBossesPerGoldPack * data.bossGold;
}

int ShopRowAt(int position) {
    return position < kFirstLockPosition ? position : ShopRowFirstTankLock + position - kFirstLockPosition;
}

bool IsLock(int row) {
    return row >= ShopRowFirstTankLock;
}

// Undoes ShopRowAt for rows that are in the list. A gem pack's value would come back unchanged and
// land on a lock's position.
int PositionOf(int row) {
    return IsLock(row) ? kFirstLockPosition + row - ShopRowFirstTankLock : row;
}

// Lock rows run in slot order, so the offset from the first one is the tank's slot. Valid only
// where IsLock holds.
HeroData& LockedTank(UserData& data, int row) {
    return data.heroData[row - ShopRowFirstTankLock];
}

// Null for a row that sells something else.
const PlayTank::Boost* BoostOf(int row) {
    for (const PlayTank::Boost* boost : {&PlayTank::kCrossFire, &PlayTank::kHqAuto}) {
        if (boost->DurationMs(row) > 0) return boost;
    }
    return nullptr;
}

const engine::TexturePtr& IconOf(PlayTank& screen, int row) {
    // These tests run from the highest rows down and depend on the order of ShopRow. Locks go
    // first because they would pass the next test too.
    if (IsLock(row)) return screen.TankIcons[LockedTank(*screen.userData, row).tankRow];
    if (row > ShopRowHqAuto2Min) return screen.ShopIcons[ShopIcon::HqAutoLong];
    if (row == ShopRowHqAuto2Min) return screen.ShopIcons[ShopIcon::HqAutoShort];
    if (row >= ShopRowCrossFire2Min) return screen.ShopIcons[ShopIcon::CrossFire];
    return screen.ShopIcons[row == ShopRowVideo ? ShopIcon::Video : ShopIcon::GoldPack];
}

// The video's status is set by its cooldown, and the gold pack is never kept.
ShopItemStatus StatusOf(UserData& data, int row) {
    if (row < ShopRowCrossFire2Min) return data.shopData[row].status;
    const PlayTank::Boost* boost = BoostOf(row);
    // The flag belongs to the boost, not to the row, so while it is on all of that boost's rows
    // count as running, even ones still owned.
    if (boost && data.gameData.*boost->on) return ShopItemRunning;
    if (IsLock(row) && LockedTank(data, row).kept) return ShopItemLocked;
    return data.shopData[row].owned > 0 ? ShopItemOwned : ShopItemNotOwned;
}

RowState StateOf(const UserData& data, const ShopData& item) {
    if (item.status == ShopItemRunning) return RowStateRunning;
    if (item.currency == ShopCurrencyVideo) {
        return AdVideoManager::getAdVideoStatus() == AdVideoStatus::Ready ? RowStateReady : RowStateNoVideo;
    }
    // Owned and locked items pass whatever the gem balance, so Use and Unlock stay tappable. Gems
    // matter only for an item still to be bought.
    return ReadyIf(item.status != ShopItemNotOwned || data.useAbleGem(item.price));
}

const TextImage& DescriptionOf(const PlayTank& screen, int row) {
    if (IsLock(row)) return screen.UiLabelImages[UiLabel::TankLockDescription];
    if (row == ShopRowGoldPack) return screen.MenuString[MenuText::GoldPack];
    // The array holds names first and descriptions after them, so row 3 has its name at 3 and its
    // description at shopCount + 3.
    return screen.ShopTextImages[screen.userData->shopCount + row];
}

// All four rows of a running boost wait, and the one that was used shows the time.
void DrawTimeLeft(PlayTank& screen, const RowFrame& frame, int row) {
    if (!frame.Shows(RowFrame::kCaptionLine)) return;
    const PlayTank::Boost* boost = BoostOf(row);
    if (row == ShopRowVideo) {
        screen.DrawTimeLeft(TimeNumberMode::MinutesSeconds, TimerId::VideoCooldown, frame.OnButton(0, 30));
    } else if (boost && screen.userData->gameData.*boost->row == row) {
        screen.DrawTimeLeft(TimeNumberMode::HoursMinutesSeconds, boost->timer,
                            frame.OnButton(0, RowFrame::kLowCaptionY));
    }
}

void DrawOffer(const RowFrame& frame, const ShopData& item) {
    const bool ready = frame.row.state == RowStateReady;
    const auto caption = [&](UiLabel label) {
        frame.DrawCaption(label, RowFrame::kLowCaptionY, ready ? engine::kOpaque : kDimOpacity);
    };
    if (item.currency == ShopCurrencyVideo) {
        caption(UiLabel::WatchVideo);
    } else if (item.status == ShopItemLocked) {
        caption(UiLabel::Unlock);
    } else if (item.status == ShopItemOwned) {
        frame.DrawCount(item.owned);
        caption(UiLabel::Use);
    } else {
        frame.DrawCurrency(Ui::Gem);
        frame.DrawCount(item.price);
        // StateOf leaves a lack of gems as the one reason for an unbought row not to be ready.
        caption(ready ? UiLabel::Buy : UiLabel::NeedGems);
    }
}

void DrawRow(PlayTank& screen, const RowFrame& frame) {
    const int row = frame.row.itemId;
    const ShopData& item = screen.userData->shopData[row];
    RowLook look{.isNew = item.isNew, .flash = Ui::ShopFlash};
    if (item.status == ShopItemOwned) look.button = Ui::OrangeButton;
    if (item.status == ShopItemLocked) look.button = Ui::CancelButton;
    frame.DrawPlates(look);
    if (item.status == ShopItemLocked) frame.DrawLock();
    frame.DrawName(screen.ShopTextImages[row]);
    frame.DrawDetail(DescriptionOf(screen, row));
    if (item.status == ShopItemRunning) {
        DrawTimeLeft(screen, frame, row);
    } else {
        DrawOffer(frame, item);
    }
}

// Expects an owned item, which Act sees to, since owned is lowered without a test. Only the used
// row is marked as running here; the boost's other rows follow in the next ChkShopMenuList,
// through the flag.
void StartBoost(PlayTank& screen, const PlayTank::Boost& boost, int row) {
    UserData& data = *screen.userData;
    ShopData& item = data.shopData[row];
    item.isNew = false;
    --item.owned;
    item.status = ShopItemRunning;
    data.gameData.*boost.on = true;
    data.gameData.*boost.row = row;
    data.gameData.*boost.tick = MultiTimer::GetNowMs();
    if (&boost == &PlayTank::kCrossFire) return screen.RunCrossFire(boost.DurationMs(row));
    screen.RunHqAuto(boost.DurationMs(row));
    for (HqData& unit : data.hqData) {
        unit.autoTapCount = 0;
    }
}

// Switching a lock off gives nothing back.
void SwitchLock(PlayTank& screen, int row) {
    ShopData& item = screen.userData->shopData[row];
    const bool on = item.status == ShopItemOwned;
    if (on) --item.owned;
    // ShopItemNotOwned is provisional when switching off. With two locks left, StatusOf makes it
    // ShopItemOwned again in the refresh that follows the tap.
    item.status = on ? ShopItemLocked : ShopItemNotOwned;
    LockedTank(*screen.userData, row).kept = on;
    screen.SetInstanceMessage(on ? StringId::MessageTankLocked : StringId::MessageTankUnlocked);
}

void Act(PlayTank& screen, MenuRow& menuRow) {
    const int row = menuRow.itemId;
    // The video never goes through the gem popup. Anything else not owned does, and no gems are
    // spent here, as that is left to BuyShopItem.
    const bool forSale = row != ShopRowVideo && screen.userData->shopData[row].status == ShopItemNotOwned;
    if (forSale) return screen.OpenItemPopup(PopupId::Shop, row);
    screen.sound->PlayEffectSound(SoundEffectId::Touch);
    if (row == ShopRowVideo) {
        Util::igaWorksRetentione(RetentionEvent::ShopRow);
        return screen.StartVideo(GiftKind::ShopVideo);
    }
    menuRow.StartFlash();
    if (const PlayTank::Boost* boost = BoostOf(row)) {
        StartBoost(screen, *boost, row);
    } else {
        SwitchLock(screen, row);
    }
    screen.userData->Save();
}

}  // namespace

void PlayTank::InitShopPause() {
    StartMenuList();
    // AddMenuRow takes the position from the number of rows so far, so the order here has to match
    // PositionOf and the glide targets.
    for (int position = 0; position < kListLength; ++position) {
        const int row = ShopRowAt(position);
        AddMenuRow(row, IconOf(*this, row), Ui::BlueButton);
        SetShopMenuListString(row);
    }
}

void PlayTank::ChkShopMenuList() {
    for (MenuRow& row : menuRows) {
        ShopData& item = userData->shopData[row.itemId];
        // Status comes before state, because StateOf reads the status that was just stored.
        item.status = StatusOf(*userData, row.itemId);
        row.state = StateOf(*userData, item);
    }
}

void PlayTank::ViewShopMenuList() {
    RowFrame::DrawList(*this, DrawRow);
}

void PlayTank::ViewShopPause() {
    ViewBalance(Ui::Gem);
    ViewHeaderButton(kBoostsButton, PlayText::ShopGroupBoosts);
    ViewHeaderButton(kLocksButton, PlayText::ShopGroupLocks);
}

bool PlayTank::TouchShopPause(Point point, TouchPhase phase) {
    if (Clicked(MainButtons[kBoostsButton], point, phase)) {
        GlideToRow(kFirstBoostPosition);
    } else if (Clicked(MainButtons[kLocksButton], point, phase)) {
        GlideToRow(kFirstLockPosition);
    } else if (const auto [target, position] = TouchRows(point, phase); target == RowTap::Action) {
        Act(*this, menuRows[position]);
    } else {
        return false;
    }
    return true;
}

// Only the gold pack has a text that changes.
void PlayTank::SetShopMenuListString(int row) {
    if (!gamePause.Shows(MenuTab::Shop) || row != ShopRowGoldPack) return;
    const std::string_view gold = DrawDoubleNumberText(GoldPackAmount(*userData));
    RenderSlot(MenuString[MenuText::GoldPack],
               FormatText(layer->getString(StringId::GoldPackDescription), {gold, gold}), kRowDetailStyle);
}

void PlayTank::ShowTankLock(int slot) {
    // Stops at the last full page. With six slots, slot 5 aims at the third lock, so the final
    // four rows fill the panel.
    GlideToRow(std::min(kFirstLockPosition + slot, kListLength - kVisibleRows));
}

void PlayTank::BuyShopItem(int row) {
    // A refused payment ends the purchase before anything is handed out. The gold pack pays out at
    // once and keeps its status, while other items are added to the stock.
    if (!UseGem(userData->shopData[row].price)) return;
    if (row == ShopRowGoldPack) {
        AddGold(GoldPackAmount(*userData), GoldKind::Plain);
    } else {
        userData->addShopItem(row);
        userData->shopData[row].status = ShopItemOwned;
    }
    // PositionOf closes the gap of the gem packs, so the event numbers run on without one.
    Util::igaWorksRetentione(RetentionEvent::ShopRow + PositionOf(row));
}
