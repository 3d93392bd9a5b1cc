/*
 * Advances and paints the battle screen frame by frame. Update leaves early while the screen is
 * closing or loading; otherwise it counts the frame, runs the timers, then moves the shake and the
 * open book or panel. The pending step and the status step come last, so they see what the timers
 * changed. The status wait, the shake and the pulsing pictures share statusFrame, which both
 * ChangeGameStatus and StartShake set back to -1.
 */
#include "battle/PlayTank.h"

namespace {

constexpr int kLastFrame = 299'999;
constexpr int kEnemyDownFrames = 10;
constexpr int kPopupDimming = 128;
constexpr engine::Point kShakeReach{5, 4};
constexpr int kFramesPerShake = 3;

void CountFrame(int& frame) {
    // A counter reset to -1 reads 0 after its next count. At 299,999 it wraps to 0, so it cannot
    // overflow.
    frame = frame < -1 || frame >= kLastFrame ? 0 : frame + 1;
}

}  // namespace

ScreenId PlayTank::Update() {
    if (IsLeaving()) return nextScreen;
    if (loading) {
        LoadingPlayData();
        return nextScreen;
    }
    const UserData::SaveGuard oneWrite(*userData);
    UpdateVideo();
    CountFrame(statusFrame);
    if (popup.IsOpen()) CountFrame(popup.popupFrame);
    RunTimer();
    CountUpGains();
    ShakeScreen();
    if (popup.popupId == PopupId::TankBook) {
        MoveBook();
    } else if (gamePause.open) {
        MovePanel();
        ChkStateMenuList();
    }
    RunPendingStep();
    RunStatusStep();
    return nextScreen;
}

void PlayTank::Draw() {
    if (quitting) return;
    if (loading) return ViewLoading();
    if (blackOut.sleepMode) return ViewBlackOutPopup();
    ViewBg();
    ViewEffectUnder();
    ViewPlay();
    ViewEffectOver();
    ViewUi();
    if (gamePause.open) ViewPause();
    ViewMenuButton();
    if (popup.IsOpen()) {
        fade->Fade_Screen(kPopupDimming);
        ViewPopup();
    }
}

void PlayTank::ChangeGameStatus(GameStatus status) {
    gameStatus = status;
    statusFrame = -1;
}

void PlayTank::SettleKill() {
    if (gameStatus == GameStatus::EnemyDown) GoNextWave();
    // A second test and not an else: if GoNextWave leaves the status at StageClear, that is
    // settled in the same call.
    if (gameStatus == GameStatus::StageClear) ChagneStage();
}

void PlayTank::ShakeScreen() {
    // Frames 0, 1 and 2 give -1, 1 and 1, so the ground spends one frame on one side and two on
    // the other.
    const float side = statusFrame % kFramesPerShake == 0 ? -1 : 1;
    if (userData->shakeMode == ShakeVertical) userData->shakeY = kShakeReach.y * side;
    if (userData->shakeMode == ShakeHorizontal) userData->shakeX = kShakeReach.x * side;
}

void PlayTank::RunPendingStep() {
    if (pendingStep == PendingStep::DailyReward) {
        if (!popup.IsOpen() && ClaimDailyReward()) ShowReward(RewardKind::Daily);
        // This does not wait for the popup to close, unlike the reward above it.
        if (gameStatus == GameStatus::Start) ChangeGameStatus(GameStatus::Battle);
    } else if (pendingStep == PendingStep::OfflineReward && !popup.IsOpen()) {
        ShowReward(RewardKind::Offline);
    } else if (pendingStep == PendingStep::PromotionReward && !popup.IsOpen()) {
        ShowPromotionReward();
    }
}

void PlayTank::ShowPromotionReward() {
    if (userData->ChkPromotionReward(popup.promotionRewardIndex)) return InitPopup(PopupId::PromotionReward);
    userData->ResetPromotion();
    pendingStep = PendingStep::DailyReward;
}

void PlayTank::RunStatusStep() {
    switch (gameStatus) {
        case GameStatus::Start: break;
        case GameStatus::Battle:
            if (userData->unLockAchieve()) Announce(StringId::MessageAchievementReached, MenuTab::Achieve);
            break;
        case GameStatus::EnemyDown:
            // Passes once the count reads 11. A shake that starts meanwhile resets the count and
            // so prolongs the wait.
            if (statusFrame > kEnemyDownFrames) GoNextWave();
            break;
        case GameStatus::StageClear: ChagneStage(); break;
    }
}
