// The tanks' panel: one row for each slot.
#include <iterator>

#include "battle/panels/RowFrame.h"
#include "host/Util.h"

namespace {

constexpr MainButton kBookButton = MainButton::Header0;

RowState StateOf(const UserData& data, int slot) {
    const HeroData& tank = data.heroData[slot];
    // Tested first, so a finished tank shows neither price nor gain and takes no purchase,
    // whatever the gold.
    if (tank.level >= kMaxUnitLevel) return RowStateMax;
    return tank.unlocked ? ReadyIf(data.useAbleGold(tank.nextPrice)) : RowStateLocked;
}

void DrawRow(PlayTank& screen, const RowFrame& frame) {
    // Rows are added in slot order, so position is the slot. The row's itemId holds the tankRow
    // and must not be used as an index into heroData.
    const HeroData& tank = screen.userData->heroData[frame.position];
    const HeroReadData& model = screen.userData->TankOf(frame.position);
    frame.DrawPlates({.isNew = tank.isNew});
    if (tank.kept) frame.DrawLock();
    frame.DrawName(screen.TankNameImages[tank.tankRow]);
    frame.DrawGoldPrice(tank.nextPrice);
    frame.DrawUpgradeCaption(model.unlock);
    // A tank not yet bought has no level or attack to show, and its gain is left out even when the
    // row is ready.
    if (tank.level <= 0) return;
    frame.DrawLevel(tank.level);
    frame.DrawAttack(tank.attack);
    frame.DrawAttackGain(tank.nextAttack - tank.attack);
    if (!frame.Shows(RowFrame::kDetailLine)) return;
    screen.layer->Draw(screen.AttribIcons[model.nation], frame.At(200, RowFrame::kDetailLine));
    screen.layer->Draw(screen.AttribIcons[model.passiveIcon], frame.At(140, RowFrame::kDetailLine));
}

void OpenInfo(PlayTank& screen, int slot) {
    HeroData& tank = screen.userData->heroData[slot];
    if (tank.level <= 0) return;
    tank.isNew = false;
    screen.OpenItemPopup(PopupId::HeroInfo, slot);
}

void Buy(PlayTank& screen, int slot) {
    UserData& data = *screen.userData;
    data.heroData[slot].isNew = false;
    screen.HeroMenuUpgrade(slot);
    if (data.heroData[slot].level == 1) {
        screen.StartTimer(Nth(TimerId::TankFire0, slot), data.getHeroInterval(slot));
    }
    // Has to follow the upgrade, because the caption depends on the level: going from 0 to 1 turns
    // Buy into Upgrade.
    screen.SetHeroMenuListString(slot);
    screen.menuRows[slot].StartFlash();
    data.Save();
}

}  // namespace

void PlayTank::InitTankPause() {
    StartMenuList();
    ChkHeroMenuUpgrade();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int tankRow = userData->heroData[slot].tankRow;
        AddMenuRow(tankRow, TankIcons[tankRow], Ui::OrangeButton);
        SetHeroMenuListString(slot);
    }
}

void PlayTank::ChkHeroMenuList() {
    for (int slot = 0; slot < std::ssize(menuRows); ++slot) {
        menuRows[slot].state = StateOf(*userData, slot);
    }
}

void PlayTank::ViewHeroMenuList() {
    RowFrame::DrawList(*this, DrawRow);
}

void PlayTank::ViewTankPause() {
    ViewBalance(Ui::Gold);
    ViewHeaderButton(kBookButton, PlayText::TankBook);
    ViewXvalue();
}

bool PlayTank::TouchTankPause(Point point, TouchPhase phase) {
    if (TouchMultiplier(point, phase)) {
        ChkHeroMenuUpgrade();
        // Makes TouchPause recheck the rows against the gold before another tap is handled.
        return true;
    }
    if (Clicked(MainButtons[kBookButton], point, phase)) {
        InitPopup(PopupId::TankBook);
        return true;
    }
    const auto [target, slot] = TouchRows(point, phase);
    if (target == RowTap::Icon) OpenInfo(*this, slot);
    if (target == RowTap::Action) Buy(*this, slot);
    // An icon tap reports false even when it opened the popup, so TouchPause skips its refresh.
    // Opening the info changes neither level nor gold.
    return target == RowTap::Action;
}

void PlayTank::HeroMenuUpgrade(int slot) {
    const HeroData& tank = userData->heroData[slot];
    // The price is taken before the upgrade, and a refusal returns before any sound, message or
    // level change.
    if (!UseGold(tank.nextPrice)) return;
    // Read before upgradeHeroUnit, because tank is a reference and the level behind it changes
    // there.
    const bool first = tank.level == 0;
    sound->PlayEffectSound(first ? SoundEffectId::TankPlus : SoundEffectId::TankLevelUp);
    SetInstanceMessage(first ? StringId::MessageTankJoined : StringId::MessageTankUpgraded);
    if (first) Util::igaWorksRetentione(RetentionEvent::TankBought + slot);
    userData->upgradeHeroUnit(slot);
}

void PlayTank::SetHeroMenuListString(int slot) {
    // menuRows belongs to whichever panel is open, so without this test another tab's row could
    // get the caption, or the index could point past an empty list.
    if (!gamePause.Shows(MenuTab::Tank)) return;
    menuRows[slot].label = UpgradeLabel(userData->heroData[slot].level, kMaxUnitLevel);
}
