// The short questions: leaving the game, a supply box's video, a purchase, and an achievement's reward.
#include "battle/PlayTank.h"
#include "battle/TextFormat.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "host/Util.h"

namespace {

// Never rendered: the two notifications that call the player back.
enum class ExitText { GoldNotice = Index(DialogText::FirstFree), ReturnNotice };
// The wordings have consecutive string ids from NotificationGold0 on, so this count must match
// them.
constexpr int kGoldNoticeWordings = 3;
// The gold that the first one speaks of, in tenths of what an enemy pays.
constexpr double kGoldNoticeTenths = 15;

// Reward has the number that DialogText::Message has elsewhere. They do not clash, because this
// popup does not call OpenDialog.
enum class SupplyText { Reward = 2, Link };
constexpr TextImageStyle kSupplyRewardStyle{40, TextAlign::Centre, 760, 0xFFFFD945, 4};
constexpr TextImageStyle kSupplyLinkStyle{32, TextAlign::Centre, 300, kTextWhite, 1};

// Message and captions both wrap at 860 here, instead of the usual 760 and 250.
constexpr DialogStyle kShopStyle{PopupStyle(860), PopupStyle(860)};

// The two choices of each category have codes side by side.
void ReportChoice(RetentionEvent choice, int kind) {
    // A category shifts the code by two: for kind 3 the plain and the video choice each move up by
    // 6.
    Util::igaWorksRetentione(choice + 2 * kind);
}

}  // namespace

// Besides the dialog itself this prepares the two notification texts, which Quit reads back from
// their slots. They get text but no picture.
void PlayTank::InitExitPopup() {
    OpenDialog(StringId::ExitQuestion, StringId::Quit, StringId::CloudSave);
    EnablePopupButtons(PopupButton::DialogClose);
    // Fifteen tenths are one and a half times the reward: 200 gold per enemy gives 300 in the
    // notice.
    const std::string& gold = DrawDoubleNumberText(userData->rewardGold * kGoldNoticeTenths / 10);
    const StringId wording = StringId::NotificationGold0 + engine::Random(kGoldNoticeWordings);
    PopupString[ExitText::GoldNotice].SetText(FormatText(layer->getString(wording), {gold, gold}));
    SetPopupString(ExitText::ReturnNotice, StringId::NotificationReturn);
}

void PlayTank::ViewExitPopup() {
    ViewDialog();
    PopupButtons[PopupButton::DialogClose].View(layer);
}

void PlayTank::TouchExitPopup(Point point, TouchPhase phase) {
    // Read with Touch rather than Clicked, as Quit plays the touch sound itself.
    if (PopupButtons[PopupButton::DialogLeft].Touch(point, phase)) {
        Quit();
    } else if (Clicked(PopupButtons[PopupButton::DialogRight], point, phase)) {
        AskCloud(CloudAskSave);
    } else if (Clicked(PopupButtons[PopupButton::DialogClose], point, phase)) {
        DisposePopup();
    }
}

// Nothing of the screen is left when this returns. A kill is taken on to what it leads to, as when the window
// is closed, so that its gold is kept.
void PlayTank::Quit() {
    leaving = true;
    // Comes before Save, so that what the kill brings is in the data written.
    SettleKill();
    // The option is stored as "off", so the timers start when it is false. Their texts come from
    // the exit popup's slots, which InitExitPopup must have filled and which are read before
    // DisposePopup.
    if (!userData->optionData.pushOff) {
        Util::StartPushTimer(PopupString[ExitText::GoldNotice].text, PushTimerKind::First);
        Util::StartPushTimer(PopupString[ExitText::ReturnNotice].text, PushTimerKind::Second);
        userData->gameData.pushTimersSet = true;
    }
    // Follows the timers, so that pushTimersSet is saved too.
    userData->Save();
    sound->PlayEffectSound(SoundEffectId::Touch);
    // Set before the popup and the screen are disposed of, so that whatever those calls run can
    // see it.
    quitting = true;
    DisposePopup();
    Dispose();
    // Reached through the Director and not through a member, since Dispose has already run.
    engine::Director::Current().End();
}

// The reward's text is fixed on opening: a gold gift names supply.giftGold, and any other kind
// names the gems that GiftGems gives for it.
void PlayTank::InitSupplyPopup() {
    EnablePopupButtons(PopupButton::DialogClose);
    EnablePopupButtons(PopupButton::VideoLink);
    const std::string reward =
        supply.giftKind == GiftKind::BigGold
            ? FormatText("%s %s", {DrawDoubleNumberText(supply.giftGold), layer->getString(StringId::Gold)})
            : FormatText("%d %s", {GiftGems(supply.giftKind), layer->getString(StringId::Gems)});
    WritePopupText(SupplyText::Reward, reward, kSupplyRewardStyle);
    WritePopupText(SupplyText::Link, StringId::WatchVideo, kSupplyLinkStyle);
}

void PlayTank::ViewSupplyPopup() {
    const bool gold = supply.giftKind == GiftKind::BigGold;
    DrawDialogPlate();
    layer->Draw(PopupTextures[PopupTexture::SupplyAirship], at.Centre(0, -370));
    layer->Draw(PopupTextures[gold ? PopupTexture::RewardGold : PopupTexture::RewardGems],
                at.Centre(-226, -140));
    PopupButtons[PopupButton::DialogClose].View(layer);
    DrawText(PopupString[SupplyText::Reward], at.Centre(121, -183));
    DrawPopupButton(PopupButton::VideoLink, SupplyText::Link);
}

void PlayTank::TouchSupplyPopup(Point point, TouchPhase phase) {
    if (Clicked(PopupButtons[PopupButton::DialogClose], point, phase)) {
        DisposePopup();
    } else if (Clicked(PopupButtons[PopupButton::VideoLink], point, phase)) {
        // The popup closes before the video starts. The gift's kind and gold are read from supply
        // after that, so closing must leave them untouched.
        DisposePopup();
        StartVideo(supply.giftKind, 0, supply.giftGold);
    }
}

void PlayTank::InitShopPopup() {
    OpenDialog(StringId::ShopQuestion, StringId::Cancel, StringId::Buy, kShopStyle);
}

void PlayTank::ViewShopPopup() {
    ViewDialog();
}

void PlayTank::TouchShopPopup(Point point, TouchPhase phase) {
    if (Clicked(PopupButtons[PopupButton::DialogLeft], point, phase)) return DisposePopup();
    // Touch instead of Clicked, because the purchase has a sound of its own, played below.
    if (!PopupButtons[PopupButton::DialogRight].Touch(point, phase)) return;
    DisposePopup();
    sound->PlayEffectSound(SoundEffectId::ShopPurchase);
    // popupItem is read after DisposePopup, so disposing must not clear it.
    BuyShopItem(popup.popupItem);
}

void PlayTank::InitAchievePopup() {
    OpenDialog(StringId::AchievementQuestion, StringId::TakeReward, StringId::WatchVideo);
}

void PlayTank::ViewAchievePopup() {
    ViewDialog();
}

void PlayTank::TouchAchievePopup(Point point, TouchPhase phase) {
    // Copied first, because both branches close the popup before they use it.
    const int kind = popup.popupItem;
    if (Clicked(PopupButtons[PopupButton::DialogLeft], point, phase)) {
        DisposePopup();
        // The left button pays the plain reward at once, with a factor of 1.
        RewardAchieve(kind, 1);
        ReportChoice(RetentionEvent::AchievementPlainReward, kind);
    } else if (Clicked(PopupButtons[PopupButton::DialogRight], point, phase)) {
        DisposePopup();
        // The choice is reported when the video is asked for, not when it has been watched.
        // Nothing is paid here; the category goes along with StartVideo.
        ReportChoice(RetentionEvent::AchievementVideoReward, kind);
        StartVideo(GiftKind::AchievementVideo, kind);
    }
}
