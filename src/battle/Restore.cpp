// Turns the time stamps of the saved progress back into running countdowns.
#include <algorithm>
#include <limits>

#include "battle/PlayTank.h"

namespace {

constexpr std::int64_t kShortestAbsenceSeconds = 60;

// Negative once the time has run out, however long ago that was.
std::int64_t MsLeft(std::int64_t durationMs, std::int64_t startTick) {
    return durationMs - std::int64_t{kSecondMs} * MultiTimer::GetLeaveSec(startTick);
}

// A skill that was left ready has no cooldown to resume.
std::int64_t CooldownLeft(UserData& user, int skill) {
    const SkillData& data = user.skillData[skill];
    if (data.state == SkillStateReady) return 0;
    return MsLeft(user.getSkillLockInterval(skill), data.cooldownTick);
}

}  // namespace

void PlayTank::ChkLoginTime() {
    const std::int64_t lastSeen = userData->gameData.lastEnemyTick;
    const std::int64_t away = lastSeen != 0 ? MultiTimer::GetLeaveSec(lastSeen) : 0;
    // The reward stops growing long before the seconds outgrow their 32 bits.
    const auto seconds =
        static_cast<std::uint32_t>(std::min<std::int64_t>(away, std::numeric_limits<std::uint32_t>::max()));
    offlineGold = away > kShortestAbsenceSeconds ? GetLonginReward(seconds) : 0;
    pendingStep = offlineGold >= 1 ? PendingStep::OfflineReward : PendingStep::DailyReward;
    // Paid here, in the same write that ends the absence. The step only lasts until its toast has been seen.
    if (pendingStep == PendingStep::OfflineReward) AddGold(offlineGold, GoldKind::Plain);
}

void PlayTank::ChkTodayTime() {
    GameData& game = userData->gameData;
    if (game.rewardTick == 0) return;
    const std::int64_t left = MsLeft(kDayMs, game.rewardTick);
    game.rewardTaken = left > 0;
    if (game.rewardTaken) StartTimer(TimerId::DailyReward, left);
    // Missing a whole day starts the week of rewards over.
    if (left < -kDayMs) game.rewardDay = 0;
}

void PlayTank::ChkAdVideoTime() {
    GameData& game = userData->gameData;
    if (!game.videoCooldown) return;
    const std::int64_t left = MsLeft(kVideoCooldownMs, game.videoTick);
    userData->shopData[ShopRowVideo].status = left > 0 ? ShopItemRunning : ShopItemNotOwned;
    if (left > 0) return StartTimer(TimerId::VideoCooldown, left);
    game.videoCooldown = false;
    game.videoTick = 0;
    userData->Save();
}

void PlayTank::ChkCrossFireTime() {
    if (const int left = RestoreBoost(kCrossFire); left > 0) RunCrossFire(left);
}

void PlayTank::ChkHqAutoTime() {
    if (const int left = RestoreBoost(kHqAuto); left > 0) RunHqAuto(left);
}

int PlayTank::RestoreBoost(const Boost& boost) {
    const GameData& game = userData->gameData;
    if (!(game.*boost.on)) return 0;
    const std::int64_t left = MsLeft(boost.DurationMs(game.*boost.row), game.*boost.tick);
    if (left > 0) return static_cast<int>(left);
    EndBoost(boost);
    return 0;
}

void PlayTank::ChkSkillTime() {
    for (int skill = 0; skill < kSkillCount; ++skill) {
        SkillData& data = userData->skillData[skill];
        MainButtons[Nth(MainButton::Skill0, skill)].SetOn(false);
        if (data.level < 1) {
            data.state = SkillStateReady;
        } else if (data.state == SkillStateInUse) {
            // The rest of its use is lost, and it cools down in full.
            data.keptCooldown = 0;
            CoolSkill(skill);
        } else if (const std::int64_t left = CooldownLeft(*userData, skill); left > 0) {
            StartTimer(SkillCooldownTimer(skill), left);
        } else {
            ReadySkill(skill);
        }
    }
}
