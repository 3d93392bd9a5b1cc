/*
 * Pays out gold and gems and settles the rewards for videos. Gold runs through AddGold, which
 * applies the boosts, and CreditGold, which adds it to the balance at once and to a pending sum as
 * well. ShownGold and ShownGems take what is pending off the balance while CountUpGains shrinks
 * it, so the displayed figure climbs to the real one. A video goes from StartVideo through
 * UpdateVideo, which waits for its outcome, to PayVideo.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/PlayTank.h"
#include "data/Saturate.h"
#include "host/AdVideoManager.h"

namespace {

constexpr int kCountUpSteps = 10;
constexpr int kFramesPerCountUpStep = 3;
constexpr std::uint32_t kLongestPaidAbsenceMinutes = 7 * 24 * 60;
constexpr double kOfflineMinutesPerKill = 10;
constexpr int kVideoRewardFactor = 2;
constexpr int kGoldRushKillFactor = 2;

}  // namespace

void PlayTank::AddGold(double amount, GoldKind kind) {
    sound->PlayEffectSound(SoundEffectId::GoldIn);
    CreditGold(MultiplyGold(amount, kind));
}

void PlayTank::CreditGold(double amount) {
    userData->addGold(amount);
    gain.goldPending = std::fmin(gain.goldPending + amount, std::numeric_limits<double>::max());
    // The step is a tenth of all that is pending, so 500 gold shrinks by 50 on every third frame
    // and is gone after ten steps. Gold arriving halfway sets a new step for the enlarged sum.
    gain.goldStep = gain.goldPending / kCountUpSteps;
    if (userData->gameData.upgradeMode != UpgradeModeMax) return;
    if (gamePause.Shows(MenuTab::Hq)) ChkHqMenuMaxUpgrade();
    if (gamePause.Shows(MenuTab::Tank)) ChkHeroMenuMaxUpgrade();
}

double PlayTank::MultiplyGold(double amount, GoldKind kind) {
    const bool goldRush = userData->skillData[SkillGoldRush].state == SkillStateInUse;
    if (kind == GoldKind::Kill) {
        return amount * (goldRush ? kGoldRushKillFactor : 1) * LabFactor(LabKillGold) *
               LabFactor(LabSoilGold);
    }
    if (kind == GoldKind::Tap && goldRush) {
        return std::max(amount * userData->getSkillEffect(SkillGoldRush), 1.0);
    }
    return amount;
}

// 1 where the lab does not apply.
double PlayTank::LabFactor(LabIndex lab) const {
    return userData->ChkLabPassive(lab) ? userData->labData[lab].value : 1;
}

void PlayTank::AddGem(int amount) {
    if (amount <= 0) return;
    userData->addGem(amount);
    gain.gemPending = SaturatingAdd(gain.gemPending, amount);
    // Whole division gives 0 below ten gems, and the added 1 keeps such a sum moving: 5 gems take
    // five steps of 1, and 25 gems take nine steps of up to 3.
    gain.gemStep = gain.gemPending / kCountUpSteps + 1;
}

void PlayTank::CountUpGains() {
    if (statusFrame % kFramesPerCountUpStep != 0) return;
    gain.goldPending = std::max(gain.goldPending - gain.goldStep, 0.0);
    gain.gemPending = std::max(gain.gemPending - gain.gemStep, 0);
}

// The player can spend what has not been counted up yet.
double PlayTank::ShownGold() const {
    return std::max(userData->gold - gain.goldPending, 0.0);
}

int PlayTank::ShownGems() const {
    return std::max(userData->gameData.gems - gain.gemPending, 0);
}

// Part minutes are dropped and the count stops at a week, 10080 minutes. An hour away with
// rewardGold at 50 pays 60 * 50 / 10 = 300. The floor of 1 lets ChkLoginTime choose the offline
// step after any absence it counts as long enough.
double PlayTank::GetLonginReward(std::uint32_t seconds) const {
    const std::uint32_t minutes = std::min(seconds / 60, kLongestPaidAbsenceMinutes);
    return std::max(minutes * userData->rewardGold / kOfflineMinutesPerKill, 1.0);
}

// False when none is due.
bool PlayTank::ClaimDailyReward() {
    popup.claimedGems = userData->chkTodayReward();
    if (popup.claimedGems <= 0) return false;
    StartTimer(TimerId::DailyReward, kDayMs);
    userData->gameData.rewardTick = MultiTimer::GetNowMs();
    AddGem(popup.claimedGems);
    return true;
}

void PlayTank::ShowReward(RewardKind kind) {
    popup.rewardKind = kind;
    InitPopup(PopupId::Reward);
}

void PlayTank::StartVideo(GiftKind purpose, int category, double gold) {
    video = {true, VideoResult::None, purpose, category, gold};
    AdVideoManager::onVideoPlay();
}

void PlayTank::UpdateVideo() {
    if (!video.videoPending) return;
    const VideoViewStatus status = AdVideoManager::getViewStatus();
    if (status != VideoViewStatus::Watched && status != VideoViewStatus::Closed) return;
    // Cleared before anything is paid, so that later calls return early and one video pays once.
    video.videoPending = false;
    video.videoResult = status == VideoViewStatus::Watched ? VideoResult::Watched : VideoResult::Closed;
    AdVideoManager::InitAdVideoStatus();
    if (video.videoResult != VideoResult::Watched) return;
    PayVideo();
    sound->ResumeBgm();
}

void PlayTank::PayVideo() {
    if (video.purpose == GiftKind::ShopVideo) {
        ShopData& row = userData->shopData[ShopRowVideo];
        row.status = ShopItemRunning;
        userData->gameData.videoCooldown = true;
        StartTimer(TimerId::VideoCooldown, kVideoCooldownMs);
        userData->gameData.videoTick = MultiTimer::GetNowMs();
        AddGem(row.reward);
    } else if (video.purpose == GiftKind::AchievementVideo) {
        RewardAchieve(video.category, kVideoRewardFactor);
    } else {
        GetGiftBoxReward(video.purpose, video.gold);
    }
}
