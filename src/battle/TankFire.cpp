// A tank's round: its interval, the shot, the shell's flight, the hit, and the interval again. A shell that
// finds no enemy ends the round until the next enemy comes.
#include "battle/PlayTank.h"
#include "engine/Random.h"

namespace {

// What sets one slot's gun apart from the next.
struct TankGun {
    float recoil;
    int shellFlightMs;
    float hitKick;
};

// Recoil grows by 2 a slot, from 5 to 19; slots 0 to 3 have an 80 ms flight, 4 to 7 one of 150 ms.
// A slot without a row here would get zeros, with no flight time and no kick.
constexpr TankGun kTankGuns[kSlotCount] = {
    {5, 80, -10},   {7, 80, -10},   {9, 80, -10},   {11, 80, -10},
    {13, 150, -10}, {15, 150, -10}, {17, 150, -15}, {19, 150, -15},
};

constexpr int kOpeningFireMs = 2 * kSecondMs;
constexpr int kGoldPerHitDelayMs = 5 * kSecondMs;
constexpr int kAfterCriticalMs = 10 * kSecondMs;
constexpr int kChainCriticalRestMs = 20 * kSecondMs;
constexpr int kFrenzyMs = 3 * kSecondMs;
constexpr int kJamMs = 3 * kSecondMs;
constexpr int kJamPercent = 5;

}  // namespace

// Slots at level 0 get no timer and so never enter the round. The two passives use their flags in
// opposite senses: passiveFlag11010 holds during its 2 seconds, while passiveFlag11020 is down for
// 5 seconds and goes up when the delay ends.
void PlayTank::StartHeroAttack() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (userData->heroData[slot].level == 0) continue;
        StartTimer(Nth(TimerId::TankFire0, slot), userData->getHeroInterval(slot));
        const int passive = userData->TankOf(slot).id;
        if (passive == PassiveOpeningFire) {
            StartTimer(TimerId::OpeningFire, kOpeningFireMs);
            userData->passiveFlag11010 = true;
        } else if (passive == PassiveGoldPerHit) {
            StartTimer(TimerId::GoldPerHitDelay, kGoldPerHitDelayMs);
            userData->passiveFlag11020 = false;
        }
    }
}

void PlayTank::FireTank(int slot) {
    if (userData->curHP > 0) {
        HeroData& tank = userData->heroData[slot];
        const HeroReadData& model = userData->TankOf(slot);
        sound->PlayEffectSound(Nth(SoundEffectId::TankFire0, slot));
        tank.recoil = kTankGuns[slot].recoil;
        StartParticle(Nth(ParticleId::TankMuzzle0, slot),
                      at.Centre(tank.slotX + model.drawX, tank.slotY + model.drawY));
        ++tank.shotCount;
        if (userData->ChkHeroPassive(PassiveGoldPerShot, slot)) {
            AddGold(userData->getHeroAtk(slot) * model.effectnum1, GoldKind::Plain);
        }
    }
    const TimerId shell = Nth(TimerId::TankShell0, slot);
    // StartTimer would reset the countdown, so a shell already in flight keeps its time. This runs
    // without an enemy too, and then LandTankShell returns before the reload.
    if (!timers[shell].running) StartTimer(shell, kTankGuns[slot].shellFlightMs);
}

void PlayTank::LandTankShell(int slot) {
    if (!(userData->curHP > 0)) return;
    KickEnemy(kTankGuns[slot].hitKick);
    userData->lastHitDamage = userData->getHeroAtk(slot);
    ShowHit(userData->getHeroCrt(slot));
    if (lastCrit > 1) TriggerCriticalPassives(slot);
    if (userData->ChkHeroPassive(PassiveGoldPerHit, slot)) {
        AddGold(userData->lastHitDamage * userData->TankOf(slot).effectnum1, GoldKind::Plain);
    }
    // The slot is not checked: the first shell to land on a living enemy moves the state on, so
    // later ones don't restart the 3 seconds.
    if (userData->passive13030State == FrenzyBegun) {
        StartTimer(TimerId::Frenzy, kFrenzyMs);
        userData->passive13030State = FrenzyRunning;
    }
    // Gold and passives are settled before this test, so a killing hit still earns them. It
    // returns before ReloadTank, which leaves this tank's fire timer unstarted here.
    if (ChkDamage(userData->lastHitDamage)) return ChangeGameStatus(GameStatus::EnemyDown);

    HeroData& tank = userData->heroData[slot];
    AimAtEnemy(tank.hitX, tank.hitY);
    StartParticle(Nth(ParticleId::TankHit0, slot), at.Centre(tank.hitX, tank.hitY));
    ReloadTank(slot);
}

void PlayTank::TriggerCriticalPassives(int slot) {
    const int passive = userData->TankOf(slot).id;
    if (passive == PassiveAfterCritical && !userData->passiveFlag17030) {
        userData->passiveFlag17030 = true;
        StartTimer(TimerId::AfterCritical, kAfterCriticalMs);
    } else if (passive == PassiveChainCritical && userData->forcedCritState == ForcedCritOff) {
        // While the state is anything but ForcedCritOff, further criticals change nothing here.
        // The end of ChainCriticalRest, 20 seconds on, sets it back.
        userData->forcedCritState = ForcedCritArmed;
        StartTimer(TimerId::ChainCriticalRest, kChainCriticalRestMs);
    }
}

void PlayTank::ReloadTank(int slot) {
    // The roll comes last, so chance is only asked for the frenzy tank while its state is
    // FrenzyOff. A jam adds to the interval: 1200 ms becomes 4200.
    const bool jams = userData->TankOf(slot).id == PassiveFrenzy &&
                      userData->passive13030State == FrenzyOff && engine::RollPercent(kJamPercent);
    if (jams) userData->passive13030State = FrenzyJammed;
    StartTimer(Nth(TimerId::TankFire0, slot), userData->getHeroInterval(slot) + (jams ? kJamMs : 0));
}
