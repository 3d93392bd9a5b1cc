/*
 * Leads a touch or the back key to the part of the screen that should have it. Touch drops input
 * while the screen loads, closes or moves, then RouteTouch offers it to the book, a popup, the top
 * buttons, the tabs and last the panel or the battlefield. The first taker ends the search, so one
 * touch does not trigger two things. The drag state is shared by panel and book and keeps a scroll
 * from ending as a button press.
 */
#include "battle/PlayTank.h"

void PlayTank::Touch(Point point, TouchPhase phase) {
    if (loading || IsLeaving()) return;
    // A drag never hears of its end when the touch is cancelled, or when a popup or a slide takes it.
    if (phase == TouchPhase::Down) EndDrag();
    if (IsMoving()) return;
    {
        const UserData::SaveGuard oneWrite(*userData);
        RouteTouch(point, phase);
    }
    // The braces above end the guard's scope before Sync runs.
    if (quitting) userData->Sync();
}

void PlayTank::KeyBack() {
    if (loading || IsLeaving() || IsMoving()) return;
    if (popup.IsOpen()) {
        KeyBackPopup();
    } else if (gamePause.open) {
        SlidePanelOut();
    } else {
        InitPopup(PopupId::Exit);
    }
}

bool PlayTank::IsMoving() const {
    // PanelMotion also covers a gliding list, so touches are ignored until the list has come to
    // rest.
    return panel.panelMotion != PanelMotion::Idle || popup.popupMotion != PopupMotion::Idle;
}

void PlayTank::RouteTouch(Point point, TouchPhase phase) {
    if (popup.popupId == PopupId::TankBook) return TouchOpenBook(point, phase);
    if (popup.IsOpen()) return TouchPopup(point, phase);
    if (!TouchTopButtons(point, phase) && !TouchTabs(point, phase)) {
        if (gamePause.open) {
            TouchOpenPanel(point, phase);
        } else {
            TouchBattlefield(point, phase);
        }
    }
    // The popup and book branches return before this line. The book ends its own drag, and after a
    // popup the next Down does it.
    if (phase == TouchPhase::Up) EndDrag();
}

bool PlayTank::TouchTopButtons(Point point, TouchPhase phase) {
    if (Clicked(MainButtons[MainButton::Option], point, phase)) {
        InitPopup(PopupId::Option);
    } else if (Clicked(MainButtons[MainButton::DailyReward], point, phase)) {
        ClaimDailyReward();
        ShowReward(RewardKind::Daily);
    } else if (MainButtons[MainButton::BossCall].Touch(point, phase) && gameStatus == GameStatus::Battle) {
        sound->PlayEffectSound(SoundEffectId::Touch);
        CallBossBattle();
    } else if (MainButtons[MainButton::Retreat].Touch(point, phase)) {
        Retreat();
    } else if (MainButtons[MainButton::SupplyBox].Touch(point, phase)) {
        DropBox();
    } else {
        return false;
    }
    return true;
}

bool PlayTank::TouchTabs(Point point, TouchPhase phase) {
    for (int index = 0; index < kTabCount; ++index) {
        // A finger lifted over a tab at the end of a scroll does not select it.
        if (!MainButtons[Nth(MainButton::HqTab, index)].Touch(point, phase) || drag.dragging) continue;
        sound->PlayEffectSound(SoundEffectId::Touch);
        SelectTab(Nth(MenuTab::Hq, index));
        return true;
    }
    return false;
}

void PlayTank::TouchBattlefield(Point point, TouchPhase phase) {
    for (int skill = 0; skill < kSkillCount && !panel.tabOpen; ++skill) {
        const SkillData& data = userData->skillData[skill];
        // A touch on a locked, running or cooling skill is not taken here and can still count as a
        // tap on the battlefield.
        const bool usable = data.level > 0 && data.state == SkillStateReady;
        if (usable && MainButtons[Nth(MainButton::Skill0, skill)].Touch(point, phase)) return UseSkill(skill);
    }
    if (MainButtons[MainButton::TapArea].Touch(point, phase)) TouchTap(false, point);
}

void PlayTank::TouchOpenPanel(Point point, TouchPhase phase) {
    // Once a drag is under way the buttons are skipped, so a finger that leaves the panel at the
    // top goes on scrolling and does not fire the guns.
    if (!drag.dragging) {
        if (point.y < panel.panelTop) {
            if (MainButtons[MainButton::TapArea].Touch(point, phase)) TouchTap(false, point);
            return;
        }
        if (Clicked(MainButtons[MainButton::PanelClose], point, phase)) return SlidePanelOut();
        if (TouchPause(point, phase)) return;
    }
    if (phase == TouchPhase::Move) DragList(point);
}

void PlayTank::TouchOpenBook(Point point, TouchPhase phase) {
    const bool used = !drag.dragging && TouchTankBookPopup(point, phase);
    if (phase == TouchPhase::Move && !used) DragBook(point);
    if (phase == TouchPhase::Up) EndDrag();
}

bool PlayTank::Clicked(CButton& button, Point point, TouchPhase phase) {
    if (!button.Touch(point, phase)) return false;
    sound->PlayEffectSound(SoundEffectId::Touch);
    return true;
}
