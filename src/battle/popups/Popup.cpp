/*
 * Runs a popup's life through one table that ties each id to its init, view, touch and back
 * handlers. InitPopup closes whatever is open, records the new id and calls its init handler;
 * drawing, touches and the back key then look that id up again on each call. DisposePopup is the
 * common way out and puts the shared buttons, the id and the motion back. Since the popups share
 * one state, one set of buttons and one set of text slots, the old popup has to be cleaned up
 * before the new one writes anything.
 */
#include <algorithm>

#include "battle/PlayTank.h"
#include "host/AdManager.h"

namespace {

using Screen = PlayTank;

// A null init makes InitPopup ignore the id, and a null view or touch is skipped. A back handler
// must not be null, as KeyBackPopup calls it without a test; a row that names none gets
// DisposePopup.
struct PopupKind {
    PopupId id;
    void (Screen::*init)();
    void (Screen::*view)();
    void (Screen::*touch)(engine::Point, TouchPhase);
    void (Screen::*back)() = &Screen::DisposePopup;
};

// The tank book shares its touches with the drag, and the sleep screen is drawn in place of the battle:
// Touch and Draw call those two themselves.
constexpr PopupKind kPopups[] = {
    {PopupId::Exit, &Screen::InitExitPopup, &Screen::ViewExitPopup, &Screen::TouchExitPopup},
    {PopupId::Reward, &Screen::InitRewardPopup, &Screen::ViewRewardPopup, &Screen::TouchRewardPopup,
     &Screen::DismissToast},
    {PopupId::Supply, &Screen::InitSupplyPopup, &Screen::ViewSupplyPopup, &Screen::TouchSupplyPopup},
    {PopupId::HqInfo, &Screen::InitHqInfoPopup, &Screen::ViewHqInfoPopup, &Screen::TouchHqInfoPopup},
    {PopupId::SkillInfo, &Screen::InitSkillInfoPopup, &Screen::ViewSkillInfoPopup,
     &Screen::TouchSkillInfoPopup},
    {PopupId::PromotionInfo, &Screen::InitPromotionInfoPopup, &Screen::ViewPromotionInfoPopup,
     &Screen::TouchPromotionInfoPopup},
    {PopupId::HeroInfo, &Screen::InitHeroInfoPopup, &Screen::ViewHeroInfoPopup, &Screen::TouchHeroInfoPopup},
    {PopupId::LabInfo, &Screen::InitLabInfoPopup, &Screen::ViewLabInfoPopup, &Screen::TouchLabInfoPopup},
    {PopupId::TankBook, &Screen::InitTankBookPopup, &Screen::ViewTankBookPopup, nullptr},
    {PopupId::Promotion, &Screen::InitPromotionPopup, &Screen::ViewPromotionPopup,
     &Screen::TouchPromotionPopup, &Screen::KeyBackPromotion},
    {PopupId::ChapterCard, &Screen::InitStartChapterPopup, &Screen::ViewStartChapterPopup,
     &Screen::TouchStartChapterPopup},
    {PopupId::Ending, &Screen::InitEndingPopup, &Screen::ViewEndingPopup, &Screen::TouchEndingPopup,
     &Screen::FadeOutEnding},
    {PopupId::Tutorial, &Screen::InitTutorialPopup, &Screen::ViewTutorialPopup, &Screen::TouchTutorialPopup,
     &Screen::nextTutorialPopup},
    {PopupId::Shop, &Screen::InitShopPopup, &Screen::ViewShopPopup, &Screen::TouchShopPopup},
    {PopupId::Option, &Screen::InitOptionPopup, &Screen::ViewOptionPopup, &Screen::TouchOptionPopup},
    {PopupId::Cloud, &Screen::InitCloudPopup, &Screen::ViewCloudPopup, &Screen::TouchCloudPopup},
    {PopupId::PromotionReward, &Screen::InitPromotionRewardPopup, &Screen::ViewPromotionRewardPopup,
     &Screen::TouchPromotionRewardPopup, &Screen::DismissToast},
    {PopupId::Achieve, &Screen::InitAchievePopup, &Screen::ViewAchievePopup, &Screen::TouchAchievePopup},
    {PopupId::BlackOut, &Screen::InitBlackOutPopup, nullptr, &Screen::TouchBlackOutPopup},
};

const PopupKind& KindOf(PopupId id) {
    // Its back handler keeps the default, so KeyBackPopup has a valid pointer even while no popup
    // is open. It is static because the function returns a reference to it.
    static constexpr PopupKind kNone{PopupId::None, nullptr, nullptr, nullptr};
    const auto* kind = std::ranges::find(kPopups, id, &PopupKind::id);
    return kind != std::end(kPopups) ? *kind : kNone;
}

}  // namespace

void PlayTank::InitPopup(PopupId id) {
    // The lookup comes before any change, so an id without an init handler leaves the popup that
    // is open as it was.
    const auto init = KindOf(id).init;
    if (!init) return;
    // This has to run before popupId is overwritten, because DisposePopup chooses its cleanup by
    // the old id.
    if (popup.IsOpen()) DisposePopup();
    popup.popupId = id;
    popup.popupFrame = -1;
    // A popup may leave some slots unwritten, such as the second line of the daily reward's
    // countdown, and would otherwise inherit the last popup's text there.
    for (TextRecord& slot : PopupString) {
        slot.text.clear();
    }
    (this->*init)();
}

void PlayTank::OpenItemPopup(PopupId id, int item) {
    sound->PlayEffectSound(SoundEffectId::Touch);
    // Set before InitPopup, so that the init handler can already read it. Neither InitPopup nor
    // DisposePopup resets it.
    popup.popupItem = item;
    InitPopup(id);
}

// Takes back all that a popup has set up, whether it closes by itself or is replaced.
void PlayTank::DisposePopup() {
    for (CButton& button : PopupButtons) {
        button.SetOn(false);
        button.pressed = false;
    }
    // These tests need the id of the popup that is closing, so they come before it is set to None.
    if (popup.popupId == PopupId::Option || popup.popupId == PopupId::BlackOut) AdManager::BannerOff();
    if (popup.popupId == PopupId::BlackOut) CloseBlackOut();
    if (popup.popupId == PopupId::TankBook) CloseTankBookInfoPage();
    popup.popupId = PopupId::None;
    popup.popupMotion = PopupMotion::Idle;
}

void PlayTank::ViewPopup() {
    if (const auto view = KindOf(popup.popupId).view) (this->*view)();
}

void PlayTank::TouchPopup(Point point, TouchPhase phase) {
    if (const auto touch = KindOf(popup.popupId).touch) (this->*touch)(point, phase);
}

void PlayTank::KeyBackPopup() {
    (this->*KindOf(popup.popupId).back)();
}
