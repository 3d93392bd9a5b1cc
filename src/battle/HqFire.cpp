/*
 * Turns taps into shots from the HQ guns. While the enemy has hit points, TouchTap hands the tap
 * to ChkHqAtk, which charges the built guns and fires those that have enough taps and no shell
 * timer running. FireHqUnit aims, flashes the muzzle and then either lands the hit at once, for
 * the machine guns, or starts a shell timer. Both ways lead to HqDamage, which applies the
 * critical factor and ends the fight on a kill. Taps that charge the machine guns also call the
 * barrage.
 */
#include <algorithm>
#include <span>
#include <utility>

#include "battle/PlayTank.h"
#include "data/Saturate.h"
#include "engine/Random.h"

namespace {

constexpr int kShellFlightMs = 150;
constexpr float kMachineGunSpacing = 12;

// Every fifth tap of a cycle of sixteen calls a blast.
constexpr int kTapsPerBlast = 5;
constexpr int kTapCycle = 16;
constexpr int kBlastDelayMs = 500;

// The blasts fall into a strip on either side of the enemy. In design units from the window's left edge.
constexpr int kStripLeft = 50;
constexpr int kStripWidth = 290;
// A draw of 289 lands at 50 + 289 = 339, left of the enemy; 290 skips the gap and lands at 50 +
// 290 + 400 = 740.
constexpr int kStripGap = 400;

float& RecoilOf(HqData& unit, int side) {
    return side == 0 ? unit.recoil1 : unit.recoil2;
}

}  // namespace

void PlayTank::TouchTap(bool automatic, Point point) {
    if (gameStatus == GameStatus::Start) return;
    if (automatic) {
        ++userData->autoTaps;
    } else {
        const bool goldRush = userData->skillData[SkillGoldRush].state == SkillStateInUse;
        if (goldRush) AddGold(userData->rewardGold, GoldKind::Tap);
        StartParticle(goldRush ? ParticleId::TapCoin : ParticleId::Tap, point);
        ++userData->manualTaps;
        ChkAchievement(AchieveHqAttack);
    }
    if (userData->curHP > 0) return ChkHqAtk(automatic);

    // Between two enemies the guns charge without firing.
    if (userData->getHqAuto()) return;
    for (HqData& unit : std::span(userData->hqData).first(kHqCount)) {
        // The charge carries over: a gun that needs 5 taps and gathered 7 here fires on the first
        // tap at the next enemy.
        if (unit.level != 0) unit.tapCount = SaturatingAdd(unit.tapCount, 1);
    }
}

void PlayTank::ChkHqAtk(bool automatic) {
    for (int index = 0; index < kHqCount; ++index) {
        if (userData->hqData[index].level == 0) continue;
        ChargeHqUnit(index, automatic);
        const int needed =
            userData->getHqAuto() ? userData->getHqNeedAutoTab(index) : userData->getHqNeedTab(index);
        const bool shellInFlight = timers[Nth(TimerId::HqShell0, index)].running;
        // Tested with >= because the count keeps growing while a shell is in flight. The gun then
        // fires on the first tap after the timer stops.
        if (userData->hqData[index].tapCount >= needed && !shellInFlight) FireHqUnit(index);
    }
}

void PlayTank::ChargeHqUnit(int index, bool automatic) {
    HqData& unit = userData->hqData[index];
    if (index == HqMachineGuns) {
        // Places 0, 5, 10 and 15 start the timers of blasts 0 to 3. Place 15 is followed by 0, so
        // the last blast of one cycle and the first of the next are called by two taps in a row.
        if (barrage.tapCycle % kTapsPerBlast == 0) {
            StartTimer(Nth(TimerId::Barrage0, barrage.tapCycle / kTapsPerBlast), kBlastDelayMs);
        }
        barrage.tapCycle = (barrage.tapCycle + 1) % kTapCycle;
    } else if (userData->getHqAuto() && !automatic) {
        // Beside the automatic taps, it takes several of the player's to count as one.
        const int tapsPerCount = unit.tapsNeeded / std::max(userData->hqReadData[index].atktapmin, 1);
        // With 30 taps needed and an atktapmin of 10 the quotient is 3: three taps return here and
        // the fourth counts. The lower bound of 1 above keeps a table value of 0 from being a
        // divisor.
        if (++unit.autoTapCount <= tapsPerCount) return;
        unit.autoTapCount = 0;
    }
    unit.tapCount = SaturatingAdd(unit.tapCount, 1);
}

void PlayTank::FireHqUnit(int index) {
    HqData& unit = userData->hqData[index];
    const HqGun& gun = kHqGuns[index];
    // Taps beyond the needed number are dropped, not kept for the next shot.
    unit.tapCount = 0;
    AimAtEnemy(unit.hitX, unit.hitY);
    unit.shotVariant = engine::Random(2);
    sound->PlayEffectSound(Nth(SoundEffectId::HqFire0, index));
    FlashHqGun(index, unit.shotVariant);
    if (gun.secondShotMs > 0) StartTimer(Nth(TimerId::HqSecondShot0, index), gun.secondShotMs);

    if (index == HqMachineGuns) {
        // These guns have no flight time to hold them back, so a recoil still under way is left to
        // finish instead of being restarted.
        if (unit.recoil1 == 0) unit.recoil1 = gun.recoil;
        return LandHqShell(index);
    }
    RecoilOf(unit, gun.turrets == 2 ? unit.shotVariant : 0) = gun.recoil;
    StartTimer(Nth(TimerId::HqShell0, index), kShellFlightMs);
    // Marks the damage as already dealt. In auto mode the shell hurts as it leaves the barrel, and
    // its landing adds just the kick, the picture and the shake.
    shellHit[index] = userData->getHqAuto();
    if (shellHit[index]) HqDamage(index);
}

// Side 0 is the left turret, or the first and third of the four machine guns.
void PlayTank::FlashHqGun(int index, int side) {
    const HqData& unit = userData->hqData[index];
    const HqGun& gun = kHqGuns[index];
    const auto flash = [&](int muzzle, float x) {
        StartParticle(Nth(gun.firstMuzzle, muzzle), at.Centre(x, unit.muzzleY));
    };
    if (index == HqMachineGuns) {
        for (int muzzle = side; muzzle < gun.muzzles; muzzle += 2) {
            flash(muzzle, unit.muzzleX + kMachineGunSpacing * muzzle);
        }
    } else if (gun.turrets == 2) {
        flash(side, side == 0 ? -unit.muzzleX : unit.muzzleX);
    } else {
        flash(0, unit.muzzleX);
    }
}

// For show: the barrels that did not fire follow.
void PlayTank::FireSecondShot(int index) {
    HqData& unit = userData->hqData[index];
    // Turns 0 into 1 and 1 into 0, so if muzzles 0 and 2 fired first, 1 and 3 follow.
    const int side = 1 - unit.shotVariant;
    FlashHqGun(index, side);
    if (index == HqMachineGuns) return;
    sound->PlayEffectSound(Nth(SoundEffectId::HqFire0, index));
    RecoilOf(unit, side) = kHqGuns[index].secondRecoil;
}

void PlayTank::LandHqShell(int index) {
    const HqData& unit = userData->hqData[index];
    KickEnemy(kHqGuns[index].hitKick);
    StartParticle(Nth(ParticleId::HqHit0, index), at.Centre(unit.hitX, unit.hitY));
    // The exchange leaves the flag set, so one shell cannot deal its damage twice.
    if (index == HqMachineGuns || !std::exchange(shellHit[index], true)) HqDamage(index);
    if (index == HqGiantCannon) StartShake(ShakeVertical);
}

void PlayTank::HqDamage(int index) {
    userData->lastHitDamage = userData->getHqAtk(index);
    if (!(userData->lastHitDamage > 0)) return;
    // Must come before ChkDamage, because ShowHit multiplies lastHitDamage itself: 100 with a
    // critical factor of 3 is passed on as 300.
    ShowHit(userData->getHqCrt(index));
    if (ChkDamage(userData->lastHitDamage)) ChangeGameStatus(GameStatus::EnemyDown);
}

// To either side of the enemy: the even blasts beyond it, the odd ones nearer by.
void PlayTank::BurstBarrage(int blast) {
    sound->PlayEffectSound(SoundEffectId::Explosion);
    const int across = engine::Random(2 * kStripWidth);
    // The offset counts downwards, so the negative values of the even blasts lie higher on the
    // screen than the enemy.
    const int along = blast % 2 == 0 ? -50 - engine::Random(150) : 250 + engine::Random(100);
    barrage.barrageX = at.TopLeft(kStripLeft + across + (across < kStripWidth ? 0 : kStripGap), 0).x;
    barrage.barrageY = EnemyPoint(along).y;
    StartParticle(Nth(ParticleId::Barrage0, blast), {barrage.barrageX, barrage.barrageY});
}
