// What a promotion pays, the question, and the new tanks coming out one by one.
#include <iterator>

#include "battle/PlayTank.h"
#include "battle/TextFormat.h"
#include "host/AdManager.h"
#include "host/Util.h"

namespace {

// The amount is a pointer to a member, so the table can be constant while the number is read from
// the player's data at the time the line is written.
struct RewardLine {
    StringId label;
    std::string_view format;
    int UserData::*amount;
};

constexpr RewardLine kRewards[] = {
    {StringId::PromotionMedals, "+ %d Lv", &UserData::promotionMedals},
    {StringId::PromotionResearchPoints, "+ %d Pt", &UserData::promotionPoints},
    {StringId::PromotionLabs, "+ %d Ea", &UserData::promotionLabs},
};

// The slots follow from the size of kRewards: with three lines the labels take 2 to 4, the amounts
// 5 to 7, and Hint is 8. Another reward line moves all the later slots along by itself.
enum class PromotionText {
    Label0 = 2,
    Amount0 = Label0 + std::ssize(kRewards),
    Hint = Amount0 + std::ssize(kRewards),
    Warning,
    Cancel,
    Confirm,
    Ok,
};

constexpr TextImageStyle kRewardStyle{32, TextAlign::Centre, 900, 0xFF1ABEFB, 4};
constexpr TextImageStyle kHintStyle{32, TextAlign::Centre, 900, 0xFF5A92A9, 4};
constexpr TextImageStyle kWarningStyle{32, TextAlign::Centre, 900, 0xFF58CAEB, 4};

// In frames since the player confirmed.
constexpr int kLastRevealFrame = 110;
// The reveal ends on frame 111, and from then until frame 115 neither the key art nor the finished
// picture is drawn. The finished picture appears on frame 116.
constexpr int kLastBlankFrame = 115;

// Slot 0 opens on frame 10, slot 1 on frame 20, and so on. Slot 10 falls on frame 110, the last
// that kLastRevealFrame allows; a slot beyond it would never get its burst.
constexpr int RevealFrame(int slot) {
    return 10 * (slot + 1);
}

CButton& SlotButton(PlayTank& screen, int slot) {
    return screen.PopupButtons[Nth(PopupButton::PromotionSlot0, slot)];
}

// Reads the amounts as they are now, so getPromotionData has to run first.
void WriteRewards(PlayTank& screen) {
    for (int line = 0; line < std::ssize(kRewards); ++line) {
        const auto& [label, format, amount] = kRewards[line];
        screen.WritePopupText(Nth(PromotionText::Label0, line),
                              FormatText("%s :", {screen.layer->getString(label)}), kRewardStyle);
        screen.WritePopupText(Nth(PromotionText::Amount0, line),
                              FormatText(format, {screen.userData->*amount}), kRewardStyle);
    }
}

// Interstitials begin with the first chapter card after the first promotion.
void PreloadInterstitial(PlayTank& screen) {
    // The flag is set before the request, so opening the popup again while it is set does not ask
    // for a second ad.
    if (screen.userData->gameData.promotions > 0 || screen.interstitialLoaded) return;
    screen.interstitialLoaded = true;
    AdManager::InterstitialLoad();
}

void Promote(PlayTank& screen) {
    screen.SlidePanelOut();
    screen.SetPromotion();
    screen.popup.promotionStep = PromotionStep::Reveal;
    // RevealFrame counts from the confirmation, not from the opening of the popup, so the count
    // starts again here.
    screen.popup.popupFrame = -1;
    CButton& ok = screen.PopupButtons[PopupButton::PromotionConfirm];
    // The same button becomes the single Ok button, so it moves to the middle of the window and
    // keeps its height. InitPromotionPopup moves it back.
    ok.ResetTouchRect({screen.at.screenW / 2, ok.pos.y});
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // A kept tank stays visible through the whole reveal, so it needs no effect to cover it.
        if (screen.userData->heroData[slot].kept) continue;
        screen.StartParticle(Nth(ParticleId::TankOpen0, slot), SlotButton(screen, slot).pos);
    }
    Util::igaWorksRetentione(RetentionEvent::PromotionConfirmed);
}

void Reveal(PlayTank& screen) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The test is for equality, so that the sound and the burst start on one frame value and
        // not on every later one. A count that stepped over the value would leave that slot's
        // particle running.
        if (screen.userData->heroData[slot].kept || screen.popup.popupFrame != RevealFrame(slot)) continue;
        screen.sound->PlayEffectSound(SoundEffectId::Promoted);
        screen.particles.stopPaticle(Nth(ParticleId::TankOpen0, slot));
        // All slots share one burst particle, which is started anew at the position of the slot
        // that opens now.
        screen.StartParticle(ParticleId::PromotionBurst, SlotButton(screen, slot).pos);
    }
    if (screen.popup.popupFrame > kLastRevealFrame) screen.popup.promotionStep = PromotionStep::Done;
}

void HandOverToToasts(PlayTank& screen) {
    screen.DisposePopup();
    screen.pendingStep = PendingStep::PromotionReward;
    const bool medals = screen.userData->promotionResult[PromotionEntryMedals] > 0;
    // Without medals the toasts start at the points. The index is all that the toast popup needs
    // to know where to begin.
    screen.popup.promotionRewardIndex = medals ? PromotionToastMedals : PromotionToastPoints;
}

// The shop takes the place of the HQ panel, so that the player can keep this tank before promoting.
void LeaveForTankLock(PlayTank& screen, int slot) {
    screen.DisposePopup();
    screen.DisposePause();
    screen.panel.selectedTab = TabIndex(MenuTab::Shop);
    screen.SetPause(MenuTab::Shop);
    screen.ShowTankLock(slot);
}

void DrawRewards(PlayTank& screen) {
    for (int line = 0; line < std::ssize(kRewards); ++line) {
        // The three lines lie at -1054, -984 and -914, measured from the lower edge.
        const float y = 70.0F * line - 1054;
        screen.DrawTextLeftOf(screen.PopupString[Nth(PromotionText::Label0, line)], screen.at.Bottom(30, y));
        screen.DrawTextRightOf(screen.PopupString[Nth(PromotionText::Amount0, line)],
                               screen.at.Bottom(50, y));
    }
}

void DrawSlots(PlayTank& screen) {
    const bool revealing = screen.popup.promotionStep == PromotionStep::Reveal;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const HeroData& tank = screen.userData->heroData[slot];
        CButton& button = SlotButton(screen, slot);
        button.View(screen.layer);
        // During the reveal the icon of a tank that is not kept is held back until its frame has
        // passed: slot 0 bursts on frame 10 and shows its icon from frame 11. In the other steps
        // all icons are drawn.
        if (tank.kept || !revealing || screen.popup.popupFrame > RevealFrame(slot)) {
            screen.layer->Draw(screen.TankIcons[tank.tankRow], button.pos);
        }
        if (tank.kept) screen.layer->Draw(screen.UiTextures[Ui::Lock], button.pos + screen.at.Offset(72, 50));
        if (revealing) screen.particles.drawPaticle(Nth(ParticleId::TankOpen0, slot));
    }
    // Drawn after the loop, so that the burst also covers the neighbouring slots.
    if (revealing) screen.particles.drawPaticle(ParticleId::PromotionBurst);
}

}  // namespace

void PlayTank::InitPromotionPopup() {
    popup.promotionStep = PromotionStep::Confirm;
    EnablePopupButtons(PopupButton::PromotionCancel);
    EnablePopupButtons(PopupButton::PromotionConfirm);
    EnablePopupButtons(PopupButton::PromotionSlot0, kSlotCount);
    // The last promotion has left this button in the middle.
    CButton& confirm = PopupButtons[PopupButton::PromotionConfirm];
    // Promote moved the touch area along with the button, so both are put back to the base
    // position together.
    confirm.ResetTouchRect(confirm.basePos);

    // A lab researched since the last stage change may have been the last level that a promotion could grant.
    userData->getPromotionData();
    // Comes after getPromotionData, since the lines are formatted once here and are not refreshed
    // while the popup is open.
    WriteRewards(*this);
    WritePopupText(PromotionText::Hint, StringId::PromotionTankHint, kHintStyle);
    WritePopupText(PromotionText::Warning, StringId::PromotionWarning, kWarningStyle);
    WritePopupText(PromotionText::Cancel, StringId::PromotionCancel, kButtonCaptionStyle);
    WritePopupText(PromotionText::Confirm, StringId::PromotionConfirm, kButtonCaptionStyle);
    // The Ok caption is prepared now, because the popup passes from the question to the reveal and
    // to its end without another init.
    WritePopupText(PromotionText::Ok, StringId::Ok, kButtonCaptionStyle);
    PreloadInterstitial(*this);
}

void PlayTank::ViewPromotionPopup() {
    // Runs before the step is read for drawing, so the frame on which the reveal ends is already
    // drawn as Done.
    if (popup.promotionStep == PromotionStep::Reveal) Reveal(*this);
    const bool done = popup.promotionStep == PromotionStep::Done;
    DrawBlackBackdrop();
    layer->Draw(PopupTextures[PopupTexture::OptionBackdrop], at.Bottom(0, -648));
    layer->Draw(PopupTextures[PopupTexture::OptionBackdrop], at.Bottom(0, -528));
    if (!done || popup.popupFrame > kLastBlankFrame) {
        layer->Draw(PopupTextures[done ? PopupTexture::PromotionDone : PopupTexture::KeyArt],
                    at.Bottom(0, -1458));
    }
    DrawRewards(*this);
    DrawSlots(*this);
    DrawText(PopupString[PromotionText::Hint], at.Bottom(0, -393));
    DrawText(PopupString[PromotionText::Warning], at.Bottom(0, -293));
    if (popup.promotionStep == PromotionStep::Confirm) {
        DrawPopupButton(PopupButton::PromotionCancel, PromotionText::Cancel);
        DrawPopupButton(PopupButton::PromotionConfirm, PromotionText::Confirm);
    }
    if (done) DrawPopupButton(PopupButton::PromotionConfirm, PromotionText::Ok);
}

void PlayTank::TouchPromotionPopup(Point point, TouchPhase phase) {
    const PromotionStep step = popup.promotionStep;
    if (PopupButtons[PopupButton::PromotionCancel].Touch(point, phase)) {
        // Promote does not switch the cancel button off, although it is drawn only for the
        // question. A touch on it in a later step is taken here and has no effect.
        if (step != PromotionStep::Confirm) return;
        sound->PlayEffectSound(SoundEffectId::Touch);
        return DisposePopup();
    }
    if (Clicked(PopupButtons[PopupButton::PromotionConfirm], point, phase)) {
        // Both tests use the step from before the touch, so one tap cannot confirm the promotion
        // and also leave the popup. During the reveal neither matches and the tap does nothing.
        if (step == PromotionStep::Confirm) Promote(*this);
        if (step == PromotionStep::Done) HandOverToToasts(*this);
        return;
    }
    // The step is part of the loop condition, so the slots lead to the shop only while the
    // question is still open.
    for (int slot = 0; slot < kSlotCount && step == PromotionStep::Confirm; ++slot) {
        if (Clicked(SlotButton(*this, slot), point, phase)) return LeaveForTankLock(*this, slot);
    }
}

// The reveal cannot be skipped.
void PlayTank::KeyBackPromotion() {
    // DisposePopup leaves promotionStep at Confirm, so the next test cannot pass as well.
    if (popup.promotionStep == PromotionStep::Confirm) DisposePopup();
    if (popup.promotionStep == PromotionStep::Done) HandOverToToasts(*this);
}
