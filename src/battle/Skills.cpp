/*
 * Runs the skills and the timed boosts from start to end. UseSkill and GiftSkill both go through
 * StartSkill and differ in keptCooldown, which CoolSkill reads at the end to choose between
 * resuming a cooldown and starting a full one. Two skills end through EndSkill; the air strike has
 * no use timer and ends when ViewAirStrike has flown the bomber off the top and calls
 * LandAirStrike. The boosts share one path, steered by the member pointers in their Boost records.
 */
#include <iterator>

#include "battle/PlayTank.h"
#include "host/Util.h"

namespace {

// By SkillIndex.
constexpr SoundEffectId kSkillSounds[] = {SoundEffectId::Skill0, Nth(SoundEffectId::Skill0, 1),
                                          SoundEffectId::AirStrikePlane};
// One entry for each timed skill. StartSkill sends the air strike down its other branch, so its
// index does not reach this table.
constexpr float kAuraY[] = {50, 200};

constexpr float kAuraSize = 1.3F;
constexpr float kCrossFireSize = 2;

// What a skill that was ready keeps of its cooldown through a free use: next to nothing.
constexpr float kTokenCooldownMs = 10;
constexpr int kAfterAirStrikeMs = 30 * kSecondMs;
constexpr int kAfterAirStrikeSlot = 6;
constexpr float kBomberSpeed = 90;

constexpr int kPropellerPictures = 3;
constexpr int kFramesPerPropellerPicture = 3;

struct Propeller {
    float x;
    float y;
    int phase;
};
constexpr Propeller kPropellers[] = {{-427, -522, 0}, {-197, -556, 2}, {197, -556, 7}, {427, -522, 4}};

// The shop sells each boost in these four lengths.
constexpr int kBoostDurationsMs[] = {2 * kMinuteMs, 10 * kMinuteMs, kHourMs, 12 * kHourMs};

}  // namespace

const PlayTank::Boost PlayTank::kCrossFire{
    &GameData::crossFireOn, &GameData::crossFireRow,           &GameData::crossFireTick, ShopRowCrossFire2Min,
    TimerId::CrossFire,     StringId::MessageCrossFireRunning, MessageSlot::CrossFire};

const PlayTank::Boost PlayTank::kHqAuto{
    &GameData::hqAutoOn, &GameData::hqAutoRow,           &GameData::hqAutoTick, ShopRowHqAuto2Min,
    TimerId::HqAuto,     StringId::MessageHqAutoRunning, MessageSlot::HqAuto};

int PlayTank::Boost::DurationMs(int shopRow) const {
    // A row outside the four gives 0 instead of reading past the table; firstRow + 2 gives an
    // hour.
    const bool sold = shopRow >= firstRow && shopRow < firstRow + std::ssize(kBoostDurationsMs);
    return sold ? kBoostDurationsMs[shopRow - firstRow] : 0;
}

void PlayTank::UseSkill(int skill) {
    sound->PlayEffectSound(kSkillSounds[skill]);
    // Drops what an earlier free use may have left, so that CoolSkill starts a full cooldown.
    userData->skillData[skill].keptCooldown = 0;
    StartSkill(skill);
    Util::igaWorksRetentione(RetentionEvent::SkillUsed + skill);
    ChkAchievement(Nth(AchieveSkill1, skill));
}

// A free use out of a supply box. The cooldown stands still for it, and goes on afterwards.
void PlayTank::GiftSkill(int skill) {
    SkillData& data = userData->skillData[skill];
    const TimerId cooldown = SkillCooldownTimer(skill);
    // With 40 seconds of cooldown left, those 40 seconds are kept and CoolSkill starts them again
    // after the free use. A skill already in use matches neither branch and holds on to the value
    // it had.
    if (timers[cooldown].running) {
        data.keptCooldown = timers[cooldown].remaining;
        StopTimer(cooldown);
    } else if (data.state == SkillStateReady) {
        data.keptCooldown = kTokenCooldownMs;
    }
    StartSkill(skill);
}

void PlayTank::StartSkill(int skill) {
    if (skill == SkillAirStrike) {
        strike = {.bomberY = BomberStartY()};
    } else {
        StartTimer(SkillUseTimer(skill), userData->getSkillUseInterval(skill));
        StartParticle(Nth(ParticleId::SkillAura0, skill), HqPoint(kAuraY[skill]), kAuraSize);
        StartParticle(Nth(ParticleId::SkillButton0, skill), MainButtons[Nth(MainButton::Skill0, skill)].pos);
    }
    userData->skillData[skill].state = SkillStateInUse;
    SetInstanceMessage(StringId::MessageAttackBoostRunning + skill);
}

// The end of one of the two timed skills.
void PlayTank::EndSkill(int skill) {
    CoolSkill(skill);
    messages[Nth(MessageSlot::AttackBoost, skill)].pinned = false;
    particles.stopPaticle(Nth(ParticleId::SkillAura0, skill));
    particles.stopPaticle(Nth(ParticleId::SkillButton0, skill));
}

void PlayTank::CoolSkill(int skill) {
    SkillData& data = userData->skillData[skill];
    data.state = SkillStateCooling;
    MainButtons[Nth(MainButton::Skill0, skill)].SetOn(false);
    if (data.level <= 0) return;  // It was a gift; buying the skill makes it ready.
    // A resumed cooldown leaves cooldownTick alone. A full one stamps its start, from which
    // ChkSkillTime works out what is left after a restart.
    if (data.keptCooldown > 0) {
        StartTimer(SkillCooldownTimer(skill), data.keptCooldown);
    } else {
        StartTimer(SkillCooldownTimer(skill), userData->getSkillLockInterval(skill));
        data.cooldownTick = MultiTimer::GetNowMs();
    }
    userData->Save();
}

void PlayTank::ReadySkill(int skill) {
    userData->skillData[skill].state = SkillStateReady;
    MainButtons[Nth(MainButton::Skill0, skill)].SetOn(true);
}

void PlayTank::ViewAirStrike() {
    ++strike.strikeFrame;
    strike.bomberY -= kBomberSpeed * at.scale;
    const Point bomber{at.screenW / 2, strike.bomberY};
    layer->Draw(UiTextures[Ui::Bomber], bomber);
    for (const auto& [x, y, phase] : kPropellers) {
        // The phase shifts each propeller along the cycle of three pictures, three frames each. In
        // frame 1 the phases 0, 2, 7 and 4 give pictures 0, 1, 2 and 1, so they do not turn in
        // step.
        const int picture = (strike.strikeFrame + phase) / kFramesPerPropellerPicture % kPropellerPictures;
        layer->Draw(UiTextures[Nth(Ui::Propeller0, picture)], bomber + at.Offset(x, y));
    }
    // The bomber flies upwards, towards smaller y, and the blow falls once it is 512 design units
    // above the top edge.
    if (strike.bomberY < at.Top(0, -512).y) LandAirStrike();
}

void PlayTank::LandAirStrike() {
    const UserData::SaveGuard oneWrite(*userData);
    strike = {.bomberY = at.Bottom(0, 768).y};
    CoolSkill(SkillAirStrike);
    if (userData->ChkLabPassive(LabAfterAirStrikeAttack)) {
        StartTimer(TimerId::AfterAirStrikeLab, kAfterAirStrikeMs);
        userData->lab49Active = true;
    }
    if (userData->ChkHeroPassive(PassiveAfterAirStrike, kAfterAirStrikeSlot)) {
        StartTimer(TimerId::AfterAirStrikeTank, kAfterAirStrikeMs);
        userData->passiveFlag17020 = true;
    }
    sound->PlayEffectSound(SoundEffectId::AirStrikeBlast);
    StartParticle(ParticleId::AirStrikeBlast, EnemyPoint());
    StartShake(ShakeHorizontal);
    userData->lastHitDamage = userData->getSkillEffect(SkillAirStrike);
    // Written as a negation so that NaN stops here too, along with zero and below.
    if (!(userData->lastHitDamage > 0)) return;
    SetDamageNumber(userData->lastHitDamage, false);
    if (ChkDamage(userData->lastHitDamage)) ChangeGameStatus(GameStatus::EnemyDown);
}

// Takes the time to run rather than a shop row, because ChkCrossFireTime passes in what is left of
// a boost that was saved running.
void PlayTank::RunCrossFire(int ms) {
    StartTimer(kCrossFire.timer, ms);
    StartParticle(ParticleId::CrossFire, HqPoint(100), kCrossFireSize);
    SetInstanceMessage(kCrossFire.message);
}

void PlayTank::RunHqAuto(int ms) {
    StartTimer(kHqAuto.timer, ms);
    // The timer above measures the whole boost, and this one paces its taps.
    StartTimer(TimerId::AutoTap, kAutoTapMs);
    SetInstanceMessage(kHqAuto.message);
}

// Saved at once: until the next save the file would keep it on, and a restart with the clock set back would
// run it again.
void PlayTank::EndBoost(const Boost& boost) {
    userData->gameData.*boost.on = false;
    userData->gameData.*boost.row = 0;
    messages[boost.messageSlot].pinned = false;
    userData->Save();
}

// A point on the HQ's centre line, from its machine guns.
PlayTank::Point PlayTank::HqPoint(float below) const {
    const HqData& unit = userData->hqData[HqMachineGuns];
    return at.Centre(unit.posX, unit.posY + below);
}
