// The toasts only tell of a reward: it has been paid before they open.
#include "battle/PlayTank.h"
#include "battle/TextFormat.h"

namespace {

enum class ToastText { Headline = 2, Detail };

constexpr TextImageStyle kRewardStyle = PopupStyle(760);
constexpr TextImageStyle kPromotionRewardStyle = PopupStyle(620);

// In design units from the middle of the window.
constexpr float kUpperLineY = -455;
// Halfway between the two lines of the reward toast, for a toast that has a single line.
constexpr float kOnlyLineY = -425;
constexpr float kLowerLineY = -395;

// The promotion's toasts borrow the achievements' icons, which are larger than the toast's own.
constexpr float kBorrowedIconScale = 0.7F;

// The daily reward's button was tapped while none was due.
bool ShowsCountdown(const PopupState& popup) {
    // The gem count is what tells the two daily toasts apart, so claimedGems must be set before
    // the popup opens.
    return popup.rewardKind == RewardKind::Daily && popup.claimedGems <= 0;
}

int LabOf(const UserData& data, int toast) {
    // The labs stand at the front of the result: toast 2 reads entry 0 and toast 3 reads entry 1.
    // A toast below PromotionToastLab0 would give a negative index, so callers deal with medals
    // and points first.
    return data.promotionResult[toast - PromotionToastLab0];
}

std::string PromotionRewardText(const PlayTank& screen, int toast) {
    const auto word = [&screen](StringId id) { return screen.layer->getString(id); };
    const PromotionResult& result = screen.userData->promotionResult;
    if (toast == PromotionToastMedals) {
        return FormatText("%s : %d", {word(StringId::PromotionMedals), result[PromotionEntryMedals]});
    }
    if (toast == PromotionToastPoints) {
        return FormatText("%s : %d", {word(StringId::PromotionResearchPoints), result[PromotionEntryPoints]});
    }
    const StringId name = StringId::LabName0 + UserData::getLab_30(LabOf(*screen.userData, toast));
    return FormatText("%s : %s", {word(StringId::PromotionLabs), word(name)});
}

StringId MessageAfter(int toast) {
    if (toast == PromotionToastMedals) return StringId::MessagePromotionMedals;
    return toast == PromotionToastPoints ? StringId::MessagePromotionResearchPoints
                                         : StringId::MessagePromotionLab;
}

}  // namespace

void PlayTank::InitRewardPopup() {
    OpenToast();
    // The countdown writes no Detail line; ViewRewardPopup draws the time left in its place.
    if (ShowsCountdown(popup)) {
        WritePopupText(ToastText::Headline, StringId::DailyRewardWait, kRewardStyle);
    } else if (popup.rewardKind == RewardKind::Daily) {
        const int day = userData->gameData.rewardDay;
        WritePopupText(ToastText::Headline,
                       FormatText(layer->getString(StringId::DailyRewardDay), {day, day}), kRewardStyle);
        WritePopupText(ToastText::Detail,
                       FormatText("%d %s", {popup.claimedGems, layer->getString(StringId::Gems)}),
                       kRewardStyle);
    } else if (popup.rewardKind == RewardKind::Offline) {
        const std::string& gold = DrawDoubleNumberText(offlineGold);
        WritePopupText(ToastText::Headline, StringId::OfflineReport, kRewardStyle);
        WritePopupText(ToastText::Detail,
                       FormatText("%s %s", {layer->getString(StringId::OfflineGold), gold}), kRewardStyle);
    }
}

void PlayTank::ViewRewardPopup() {
    const bool offline = popup.rewardKind == RewardKind::Offline;
    // MoveToast tells when the toast has gone, and the message and the next step hang on that one
    // call. The rest of the function still draws the toast once more, so the state it reads must
    // outlast the closing.
    const bool gone = MoveToast();
    if (gone && offline) {
        SetInstanceMessage(StringId::MessageOfflineGold);
        // The offline report leads on to the daily reward, which waits until this toast is out of
        // the way.
        pendingStep = PendingStep::DailyReward;
    } else if (gone && !ShowsCountdown(popup)) {
        // A toast that showed the countdown paid nothing, so it closes without a message.
        SetInstanceMessage(StringId::MessageDailyReward);
    }

    DrawToast(PopupTextures[offline ? PopupTexture::RewardGold : PopupTexture::RewardGems]);
    DrawText(PopupString[ToastText::Headline], ToastLine(kUpperLineY));
    if (ShowsCountdown(popup)) {
        DrawTimeLeft(TimeNumberMode::HoursMinutesSeconds, TimerId::DailyReward, ToastLine(kLowerLineY));
    } else {
        DrawText(PopupString[ToastText::Detail], ToastLine(kLowerLineY));
    }
}

void PlayTank::TouchRewardPopup(Point, TouchPhase phase) {
    // The point is ignored, so a touch counts wherever it lands.
    TouchToast(phase);
}

void PlayTank::InitPromotionRewardPopup() {
    OpenToast();
    const int toast = popup.promotionRewardIndex;
    // Medals and points have no lab behind them, and LabOf must not be called for them.
    if (toast >= PromotionToastLab0) SetLabString(true, LabOf(*userData, toast));
    WritePopupText(ToastText::Headline, PromotionRewardText(*this, toast), kPromotionRewardStyle);
}

void PlayTank::ViewPromotionRewardPopup() {
    // Copied before the index moves on, so that the message and the icon of this last draw still
    // belong to the toast that is leaving.
    const int toast = popup.promotionRewardIndex;
    if (MoveToast()) {
        SetInstanceMessage(MessageAfter(toast));
        // Steps from medals to points and then through the labs, so that the next opening shows
        // the next toast.
        ++popup.promotionRewardIndex;
    }
    // Medals have an icon of their own; points and labs share the other.
    DrawToast(AchieveIcons[toast == PromotionToastMedals ? AchievePromotion : AchieveGetPassive],
              kBorrowedIconScale);
    DrawText(PopupString[ToastText::Headline], ToastLine(kOnlyLineY));
}

void PlayTank::TouchPromotionRewardPopup(Point, TouchPhase phase) {
    TouchToast(phase);
}
