// The order of the factors, and which of them are floats, decide the last digits: keep both.
#include <algorithm>
#include <cstdint>
#include <span>

#include "data/Saturate.h"
#include "data/UserData.h"
#include "engine/Random.h"
#include "framework/Tick.h"

namespace {

// These lists name candidates in the order their factors are applied; ChkLabPassive decides which
// of them count for a given unit.
constexpr std::array kHqAttackLabs = {LabGiantCannonAttack, LabMediumCannonAttack, LabMachineGunAttack,
                                      LabLightCannonSnowAttack, LabAllAttack};
constexpr std::array kHqCriticalLabs = {LabMediumCannonCritical,
                                        LabLightCannonCritical,
                                        LabMachineGunCritical,
                                        LabGiantCannonSoilCritical,
                                        LabHeavyCannonSandCritical,
                                        LabMachineGunSandCritical,
                                        LabLightCannonGrassCritical,
                                        LabGrassCritical,
                                        LabSnowCritical,
                                        LabAttackBoostGrassCritical,
                                        LabTownCritical};
constexpr std::array kHqTapLabs = {LabGiantCannonTaps, LabHeavyCannonTaps, LabMediumCannonTaps,
                                   LabLightCannonTaps};
constexpr std::array kTankAttackLabs = {LabCrusaderAttack,    LabHeavySlotsAttack, LabFirstSlotPower,
                                        LabMediumSlotsAttack, LabTankAttack,       LabUsTownAttack,
                                        LabSovietSnowAttack,  LabAllAttack};
// LabFirstSlotPower stands in this list and in the attack list, so its one value scales both
// figures of slot 0.
constexpr std::array kTankCriticalLabs = {
    LabRearSlotsCritical, LabCharAndPershingCritical,  LabFirstSlotPower,
    LabTankSoilCritical,  LabBritishSandCritical,      LabGrassCritical,
    LabSnowCritical,      LabAttackBoostGrassCritical, LabTownCritical};
constexpr std::array kTankIntervalLabs = {LabTankInterval, LabUsInterval, LabTankSnowInterval,
                                          LabAttackBoostInterval};
constexpr std::array kSkillEffectLabs = {LabAttackBoostEffect, LabAirStrikeDamage, LabGoldRushEffect};
constexpr std::array kSkillCooldownLabs = {LabAirStrikeCooldown, LabAttackBoostCooldown};
constexpr std::array kSpawnWeightLabs = {LabTruckChance};

// The chance of a critical hit, out of kCriticalRoll, once the rating matches the enemy's resistance.
constexpr int kTopCriticalChance = 200;
// With a top chance of 200 in 10,000, a rating can bring critical hits to 2% of shots at best.
constexpr int kCriticalRoll = 10'000;
constexpr float kCriticalFactor = 5.5F;

constexpr int kMedalsToDouble = 10;
constexpr int kTapsForTopRate = 20;

constexpr double kSovietHunterShare = 0.05;
constexpr int kAimedFireStepMs = 100;
constexpr int kTapCriticalStepMs = 50;
// A passive's slot follows from its id: 12030 / 1000 - 11 is 1 for the cooldown passive, and 14010
// gives 3 for the air strike one.
constexpr int kSkillCooldownSlot = 1;
constexpr int kAirStrikeSlot = 3;

// A supply box can start a skill that has not been bought.
constexpr double kUnboughtAttackBoost = 5;
constexpr double kUnboughtGoldRush = 0.01;
constexpr double kUnboughtAirStrike = 10;
constexpr double kGoldRushUnit = 100'000;
constexpr double kSecondMsReal = kSecondMs;

// Whole numbers are cut back to whole numbers after every factor.
int Times(int value, float factor) {
    // The cut adds up over several factors: 5 x 1.5 becomes 7 and 7 x 1.5 becomes 10, where a
    // single cut at the end would give 11.
    return Truncate(static_cast<float>(value) * factor);
}

float Times(float value, float factor) {
    return value * factor;
}

double Times(double value, float factor) {
    return value * factor;
}

template <typename Number>
Number WithLabs(const UserData& data, std::span<const LabIndex> labs, int unit, Number value) {
    // The type of value selects the Times overload, so an int loses its fraction at each lab while
    // a float or double keeps it. The unit must be of the sort the listed labs are about, since
    // ChkLabPassive sees only a number.
    for (const LabIndex lab : labs) {
        if (data.ChkLabPassive(lab, unit)) value = Times(value, data.labData[lab].value);
    }
    return value;
}

double WithAirStrikeLab(const UserData& data, double attack) {
    // The flag alone decides here; the lab's level is not asked, which is why this lab is absent
    // from the attack lists.
    return data.lab49Active ? attack * data.labData[LabAfterAirStrikeAttack].value : attack;
}

double WithCrossFireAndMedals(const GameData& game, double attack) {
    // Cross-fire doubles first, so medals work on the doubled attack: 100 becomes 200, and 5
    // medals add 5 x 200 / 10, giving 300.
    if (game.crossFireOn) attack += attack;
    return attack + game.medals * attack / kMedalsToDouble;
}

// How many whole steps lie between two intervals.
int StepsBetween(int from, int to, int step) {
    // Division cuts towards zero, and the result is negative when from is below to: 1000 to 1250
    // in steps of 100 is -2.
    return Saturate((std::int64_t{from} - to) / step);
}

// A shot takes its chances; a figure that is only shown leaves the battle as it is.
enum class Asker { Shot, Figure };

double WithAttackPassive(UserData& data, int slot, double attack, Asker asker) {
    const HeroReadData& tank = data.TankOf(slot);
    // Some gates roll, so only that of a passive which changes the attack may be asked.
    const auto applies = [&] {
        // Asking through ChkHeroPassive may roll and may begin a frenzy; HeroPassiveHolds is
        // const, so a figure can be refreshed often without touching the odds.
        return asker == Asker::Shot ? data.ChkHeroPassive(tank.id, slot)
                                    : data.HeroPassiveHolds(tank.id, slot);
    };
    switch (tank.id) {
        case PassiveFreshEnemy:
        case PassiveThirdShot:
        case PassiveFrenzy:
        case PassiveIdleAttack:
        case PassiveFirstShot:
        case PassiveGermanHunter:
        case PassiveAfterCritical:
        case PassiveLuckyShot: return applies() ? attack * tank.effectnum1 : attack;
        case PassiveAfterAirStrike:
            // For this tank applies() only confirms that the slot holds it; passiveFlag17020 is
            // the condition that varies.
            return applies() && data.passiveFlag17020 ? attack * tank.effectnum1 : attack;
        case PassiveCrushingShot:
            return applies() ? tank.effectnum1 * attack + data.curHP * tank.effectnum2 : attack;
        case PassiveHitPointShare: return applies() ? attack + data.curHP * tank.effectnum1 : attack;
        case PassiveSovietHunter: return applies() ? attack + data.curHP * kSovietHunterShare : attack;
        case PassiveAimedFire: {
            // Never above 0, so it takes a negative effectnum1 to make this a gain.
            const int steps = StepsBetween(tank.maxinterval, data.getHeroInterval(slot), kAimedFireStepMs);
            // With maxinterval 1000, a current interval of 1250 and effectnum1 of -0.1, steps is
            // -2 and the attack grows by 20%.
            return applies() ? attack + tank.effectnum1 * attack * steps : attack;
        }
        default: return attack;
    }
}

double HeroAttack(UserData& data, int slot, Asker asker) {
    // The passive comes after the labs but before cross-fire and medals, so a share of curHP that
    // it adds is not scaled by labs, yet is doubled by cross-fire and raised by medals.
    const double attack =
        WithAirStrikeLab(data, WithLabs(data, kTankAttackLabs, slot, data.heroData[slot].attack));
    return WithCrossFireAndMedals(data.gameData, WithAttackPassive(data, slot, attack, asker));
}

float WithCriticalPassive(UserData& data, int slot, float factor) {
    const HeroReadData& tank = data.TankOf(slot);
    // A slot holds one tank, so at most one of these four gates can pass. The first counts how far
    // taps have shortened the stored interval: from 2000 down to 1700 is 6 steps of 50 ms, which
    // adds 6 x effectnum1 to the factor.
    if (data.ChkHeroPassive(PassiveTapCritical, slot)) {
        const int steps = StepsBetween(tank.minnterval, data.heroData[slot].interval, kTapCriticalStepMs);
        if (steps > 0) factor += tank.effectnum1 * static_cast<float>(steps);
    }
    // The attack side of this passive uses effectnum1; its critical side has effectnum2.
    if (data.ChkHeroPassive(PassiveGermanHunter, slot)) factor *= tank.effectnum2;
    if (data.ChkHeroPassive(PassiveFirstCritical, slot)) factor *= tank.effectnum1;
    if (data.ChkHeroPassive(PassiveHeavyCritical, slot)) factor *= tank.effectnum1;
    return factor;
}

bool RollCritical(int rating, int resistance) {
    // Rating 300 against resistance 600 gives 300 x 200 / 600 = 100, or 1%. The 64-bit product
    // cannot overflow, a resistance of 0 or less counts as 1, and a very small ratio is cut to no
    // chance at all.
    const std::int64_t chance = std::int64_t{rating} * kTopCriticalChance / std::max(resistance, 1);
    return engine::Random(kCriticalRoll) < std::min<std::int64_t>(chance, kTopCriticalChance);
}

double AirStrikeDamage(UserData& data) {
    double damage = 0;
    for (int unit = 0; unit < data.hqCount; ++unit) {
        // This sums the plain attack of the units owned, without the labs, boost, cross-fire or
        // medals that getHqAtk applies.
        if (data.hqData[unit].level > 0) damage += data.hqData[unit].attack;
    }
    const SkillData& skill = data.skillData[SkillAirStrike];
    damage *= skill.level == 0 ? kUnboughtAirStrike : skill.effect;
    if (data.ChkHeroPassive(PassiveAirStrike, kAirStrikeSlot)) {
        damage *= data.TankOf(kAirStrikeSlot).effectnum1;
    }
    return damage;
}

double BaseSkillEffect(UserData& data, int index) {
    const auto& skills = data.skillData;
    switch (index) {
        case SkillAttackBoost: return skills[index].level == 0 ? kUnboughtAttackBoost : skills[index].effect;
        case SkillGoldRush:
            // A bought gold rush stores its effect in units of 1/100,000, so 2000 means 0.02; the
            // unbought value is already a plain share.
            return skills[index].level == 0 ? kUnboughtGoldRush : skills[index].effect / kGoldRushUnit;
        case SkillAirStrike: return AirStrikeDamage(data);
        default: return 0;
    }
}

}  // namespace

double UserData::getHqAtk(int unit) {
    double attack = WithAirStrikeLab(*this, WithLabs(*this, kHqAttackLabs, unit, hqData[unit].attack));
    // The boost multiplies the attack after the labs and before cross-fire and medals. Its factor
    // comes from getSkillEffect, which applies the skill's own labs.
    if (skillData[SkillAttackBoost].state == SkillStateInUse) attack *= getSkillEffect(SkillAttackBoost);
    return WithCrossFireAndMedals(gameData, attack);
}

float UserData::getHqCrt(int unit) const {
    // Every call makes a new roll, so a shot should ask once and keep the answer. A miss returns
    // 1, which leaves the damage as it is when multiplied.
    if (!RollCritical(hqData[unit].crit, crtRes)) return 1;
    return WithLabs(*this, kHqCriticalLabs, unit, 1.0F) * kCriticalFactor;
}

int UserData::getHqNeedTab(int unit) const {
    std::int64_t taps = hqData[unit].tapsNeeded;
    for (const LabIndex lab : kHqTapLabs) {
        // Only the whole part of a lab's value is taken off. Nothing holds the result above 0, so
        // a caller that divides by it must check, as GetDPT does.
        if (ChkLabPassive(lab, unit)) taps -= Truncate(labData[lab].value);
    }
    return Saturate(taps);
}

int UserData::getHqNeedAutoTab(int unit) const {
    // Counts the whole auto taps that fit into mininterval; a remainder is dropped.
    return Truncate(static_cast<float>(hqReadData[unit].mininterval) / double{kAutoTapMs});
}

double UserData::getHeroAtk(int slot) {
    return HeroAttack(*this, slot, Asker::Shot);
}

float UserData::getHeroCrt(int slot) {
    const bool rolled = RollCritical(heroData[slot].crit, crtRes);
    const bool forced = forcedCritState == ForcedCritArmed;
    // An armed critical is used up by this shot even when the roll would have succeeded by itself.
    if (forced) forcedCritState = ForcedCritUsed;
    if (!rolled && !forced) return 1;
    return WithCriticalPassive(*this, slot, WithLabs(*this, kTankCriticalLabs, slot, 1.0F)) * kCriticalFactor;
}

int UserData::getHeroInterval(int slot) {
    int interval = WithLabs(*this, kTankIntervalLabs, slot, heroData[slot].interval);
    if (ChkHeroPassive(PassiveOpeningFire, slot)) interval = Times(interval, TankOf(slot).effectnum1);
    // Despite its name, maxinterval is the shortest interval allowed: it belongs to the top firing
    // rate. Applying it last stops labs and the opening fire passive from going below it.
    return std::max(interval, TankOf(slot).maxinterval);
}

void UserData::resetHeroInterval(int taps) {
    taps = std::clamp(taps, 0, kTapsForTopRate);
    for (int slot = 0; slot < slotCount; ++slot) {
        const HeroReadData& tank = TankOf(slot);
        // The boosted count also serves the slots after this one.
        if (ChkHeroPassive(PassiveTapBoost, slot)) {
            taps = std::min(Times(taps, tank.effectnum1), kTapsForTopRate);
        }
        // No taps give minnterval and each tap takes off an equal whole step. From 2000 to 1000 a
        // step is 50, so 6 taps give 1700. From 2000 to 1010 it is cut to 49, so even 20 taps
        // reach only 1020.
        const std::int64_t perTap = StepsBetween(tank.minnterval, tank.maxinterval, kTapsForTopRate);
        heroData[slot].interval = Saturate(tank.minnterval - perTap * taps);
    }
}

double UserData::getSkillEffect(int skill) {
    // The labs see the skill index as their unit, so a lab for another skill in the list leaves
    // this effect alone.
    return WithLabs(*this, kSkillEffectLabs, skill, BaseSkillEffect(*this, skill));
}

int UserData::getSkillLockInterval(int skill) {
    int cooldown = skillReadData[skill].cooldown;
    const bool shortened = skill == SkillAttackBoost || skill == SkillAirStrike;
    if (ChkHeroPassive(PassiveSkillCooldown, kSkillCooldownSlot) && shortened) {
        const HeroReadData& tank = TankOf(kSkillCooldownSlot);
        // The tank keeps one saving for each of the two skills, in seconds, while cooldowns are in
        // milliseconds.
        const float seconds = skill == SkillAttackBoost ? tank.effectnum1 : tank.effectnum2;
        // The seconds become milliseconds in double, which can put the cut one millisecond lower.
        cooldown = Truncate(static_cast<float>(cooldown) - seconds * kSecondMsReal);
    }
    // Labs scale what the passive has left: 60,000 less 5 seconds is 55,000, and a factor of 0.5
    // then gives 27,500.
    return WithLabs(*this, kSkillCooldownLabs, skill, cooldown);
}

int UserData::getSkillUseInterval(int skill) const {
    return skillReadData[skill].duration;
}

// The lab on this list passes only for slots holding a special enemy, so the other weights come
// back unchanged.
int UserData::getEnemyGen(int slot) const {
    return WithLabs(*this, kSpawnWeightLabs, slot, enemyData[slot].gen);
}

bool UserData::getHqAuto() const {
    return gameData.hqAutoOn;
}

double UserData::GetDPT() {
    double damage = 0;
    for (int unit = 0; unit < hqCount; ++unit) {
        // Machine guns fire on each tap, while another unit's attack is spread over the taps it
        // needs: 300 over 6 taps adds 50. A count of 0 or less is left out, which also avoids
        // dividing by zero.
        const int taps = unit == HqMachineGuns ? 1 : getHqNeedTab(unit);
        if (hqData[unit].level > 0 && taps > 0) damage += getHqAtk(unit) / taps;
    }
    return damage;
}

double UserData::GetDPS() {
    double damage = 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        const int interval = heroData[slot].level > 0 ? getHeroInterval(slot) : 0;
        // An attack of 200 every 500 ms counts as 400 a second. Asker::Figure keeps this from
        // rolling, so a lucky shot is never included, and a frenzy only once a shot has begun it.
        // Critical hits are not averaged in.
        if (interval > 0) damage += HeroAttack(*this, slot, Asker::Figure) * kSecondMs / interval;
    }
    return damage + lastSecondTaps * GetDPT();
}
