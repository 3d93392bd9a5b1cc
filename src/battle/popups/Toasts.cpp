// The toasts only tell of a reward: it has been paid before they open.
#include "battle/PlayTank.h"
#include "battle/TextFormat.h"

namespace {

enum class ToastText { Headline = 2, Detail };

constexpr TextImageStyle kRewardStyle = PopupStyle(760);
constexpr TextImageStyle kPromotionRewardStyle = PopupStyle(620);

// In design units from the middle of the window.
constexpr float kUpperLineY = -455;
constexpr float kOnlyLineY = -425;
constexpr float kLowerLineY = -395;

// The daily reward's button was tapped while none was due.
bool ShowsCountdown(const PopupState& popup) {
    return popup.rewardKind == RewardKind::Daily && popup.claimedGems <= 0;
}

StringId MessageAfter(int toast) {
    if (toast == PromotionToastMedals) return StringId::MessagePromotionMedals;
    return toast == PromotionToastPoints ? StringId::MessagePromotionResearchPoints
                                         : StringId::MessagePromotionLab;
}

}  // namespace

void PlayTank::InitRewardPopup() {
    OpenToast();
    if (ShowsCountdown(popup)) {
        WritePopupText(ToastText::Headline, StringId::DailyRewardWait, kRewardStyle);
    } else if (popup.rewardKind == RewardKind::Daily) {
        const int day = userData->gameData.rewardDay;
        WritePopupText(ToastText::Headline,
                       FormatText(layer->getString(StringId::DailyRewardDay), {day, day}), kRewardStyle);
        WritePopupText(ToastText::Detail,
                       FormatText("%d %s", {popup.claimedGems, layer->getString(StringId::Gems)}),
                       kRewardStyle);
    } else {
        const std::string& gold = DrawDoubleNumberText(offlineGold);
        WritePopupText(ToastText::Headline, StringId::OfflineReport, kRewardStyle);
        WritePopupText(ToastText::Detail,
                       FormatText("%s %s", {layer->getString(StringId::OfflineGold), gold}), kRewardStyle);
    }
}

void PlayTank::ViewRewardPopup() {
    const bool offline = popup.rewardKind == RewardKind::Offline;
    const bool gone = MoveToast();
    if (gone && offline) {
        SetInstanceMessage(StringId::MessageOfflineGold);
        pendingStep = PendingStep::DailyReward;
    } else if (gone && !ShowsCountdown(popup)) {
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
    TouchToast(phase);
}

void PlayTank::InitPromotionRewardPopup() {
    OpenToast();
    const PromotionResult& result = userData->promotionResult;
    const int toast = popup.promotionRewardIndex;
    std::string text;
    if (toast == PromotionToastMedals) {
        text = FormatText("%s : %d",
                          {layer->getString(StringId::PromotionMedals), result[PromotionEntryMedals]});
    } else if (toast == PromotionToastPoints) {
        text = FormatText(
            "%s : %d", {layer->getString(StringId::PromotionResearchPoints), result[PromotionEntryPoints]});
    } else {
        const int lab = result[toast - PromotionToastLab0];
        const StringId name = StringId::LabName0 + UserData::getLab_30(lab);
        text = FormatText("%s : %s", {layer->getString(StringId::PromotionLabs), layer->getString(name)});
        SetLabString(true, lab);
        ChkAchievement(AchieveGetPassive);
    }
    WritePopupText(ToastText::Headline, text, kPromotionRewardStyle);
}

void PlayTank::ViewPromotionRewardPopup() {
    const int toast = popup.promotionRewardIndex;
    if (MoveToast()) {
        SetInstanceMessage(MessageAfter(toast));
        ++popup.promotionRewardIndex;
    }
    DrawToast(AchieveIcons[toast == PromotionToastMedals ? AchievePromotion : AchieveGetPassive], 0.7F);
    DrawText(PopupString[ToastText::Headline], ToastLine(kOnlyLineY));
}

void PlayTank::TouchPromotionRewardPopup(Point, TouchPhase phase) {
    TouchToast(phase);
}
