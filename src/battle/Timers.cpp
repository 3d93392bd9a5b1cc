/*
 * Runs the battle's countdowns and carries out what follows when one ends. RunTimer walks the ids
 * in order and offers each timer that has run out to OnUnitTimerEnd, which serves the guns through
 * a table, and then to the switch in OnTimerEnd. Timers are not repeated by themselves: a handler
 * that wants another turn calls StartTimer again, as the tap count does.
 */
#include "battle/PlayTank.h"

namespace {

constexpr int kAfterCriticalRestMs = 30 * kSecondMs;

// The timers that come one for each gun.
struct TimerFamily {
    TimerId first;
    int count;
    void (PlayTank::*end)(int member);
};

// The second shot's count is the giant cannon's own number, so it covers just the units before it.
// Ranges must not overlap, since the first family that fits takes the timer.
constexpr TimerFamily kFamilies[] = {
    {TimerId::TankFire0, kSlotCount, &PlayTank::FireTank},
    {TimerId::HqSecondShot0, HqGiantCannon, &PlayTank::FireSecondShot},
    {TimerId::HqShell0, kHqCount, &PlayTank::LandHqShell},
    {TimerId::TankShell0, kSlotCount, &PlayTank::LandTankShell},
    {TimerId::Barrage0, kBarrageCount, &PlayTank::BurstBarrage},
};

}  // namespace

void PlayTank::StartTimer(TimerId id, float ms) {
    timers.Reset(id, ms);
    timers.Start(id);
}

void PlayTank::StopTimer(TimerId id) {
    timers.Stop(id);
}

// All but the two that a promotion has no say in.
void PlayTank::StopAllTimer() {
    // Stopping runs no end handler, so whatever a handler would have put back, such as shakeMode
    // or passiveFlag11010, stays as it is here.
    for (TimerId id{}; id != TimerId::Count; id = Nth(id, 1)) {
        if (id != TimerId::VideoCooldown && id != TimerId::DailyReward) StopTimer(id);
    }
}

void PlayTank::RunTimer() {
    // A handler may start other timers during the walk. One with a higher id, such as the shell
    // that FireTank starts, is still reached in this pass; one with a lower id, such as the reload
    // after a hit, waits for the next.
    for (TimerId id{}; id != TimerId::Count; id = Nth(id, 1)) {
        if (timers.Run(id) && !OnUnitTimerEnd(id)) OnTimerEnd(id);
    }
}

bool PlayTank::OnUnitTimerEnd(TimerId id) {
    for (const auto& [first, count, end] : kFamilies) {
        // The distance from the family's first id is the gun's number: id 33 is 2 past TankShell0
        // at 31, so LandTankShell(2) is called.
        const int member = Index(id) - Index(first);
        if (member < 0 || member >= count) continue;
        (this->*end)(member);
        return true;
    }
    return false;
}

void PlayTank::OnTimerEnd(TimerId id) {
    switch (id) {
        case TimerId::BossLimit: LoseBoss(); break;
        case TimerId::AttackBoostCooldown: ReadySkill(SkillAttackBoost); break;
        case TimerId::AttackBoostUse: EndSkill(SkillAttackBoost); break;
        case TimerId::GoldRushCooldown: ReadySkill(SkillGoldRush); break;
        case TimerId::GoldRushUse: EndSkill(SkillGoldRush); break;
        case TimerId::AirStrikeCooldown: ReadySkill(SkillAirStrike); break;
        case TimerId::VideoCooldown:
            userData->shopData[ShopRowVideo].status = ShopItemNotOwned;
            video.videoResult = VideoResult::None;
            userData->gameData.videoCooldown = false;
            // Saved last, so that the cleared cooldown is part of what is saved.
            userData->Save();
            break;
        case TimerId::HqAuto: EndBoost(kHqAuto); break;
        case TimerId::AutoTap:
            TouchTap(true, {-1, -1});
            // The chain goes on only while the boost lasts, and the test comes after the tap.
            if (userData->getHqAuto()) StartTimer(TimerId::AutoTap, kAutoTapMs);
            break;
        case TimerId::CrossFire:
            EndBoost(kCrossFire);
            particles.stopPaticle(ParticleId::CrossFire);
            break;
        case TimerId::Airship: LaunchAirship(); break;
        case TimerId::Flyby: LaunchFlyby(); break;
        case TimerId::Shake:
            userData->shakeMode = ShakeNone;
            userData->shakeX = userData->shakeY = 0;
            break;
        case TimerId::DailyReward: userData->gameData.rewardTaken = false; break;
        case TimerId::TapRate: CountTapRate(); break;
        case TimerId::AfterAirStrikeLab: userData->lab49Active = false; break;
        case TimerId::OpeningFire: userData->passiveFlag11010 = false; break;
        case TimerId::GoldPerHitDelay: userData->passiveFlag11020 = true; break;
        case TimerId::AfterCritical:
            userData->passiveFlag17030 = false;
            StartTimer(TimerId::AfterCriticalRest, kAfterCriticalRestMs);
            break;
        case TimerId::Frenzy: userData->passive13030State = FrenzyOff; break;
        case TimerId::ChainCriticalRest: userData->forcedCritState = ForcedCritOff; break;
        case TimerId::AfterAirStrikeTank: userData->passiveFlag17020 = false; break;
        default: break;
    }
}

// The tanks fire faster the more the player has tapped in the last second.
void PlayTank::CountTapRate() {
    userData->lastSecondTaps = userData->manualTaps + userData->autoTaps;
    // Only the player's own taps set the interval: with 4 manual and 6 automatic ones,
    // lastSecondTaps is 10 but the tanks go by 4. Both counts start again from zero for the next
    // second.
    userData->resetHeroInterval(userData->manualTaps);
    userData->manualTaps = userData->autoTaps = 0;
    StartTimer(TimerId::TapRate, kSecondMs);
}
