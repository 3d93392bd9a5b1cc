/*
 * Decides whether a tank's passive or a lab counts at this moment. ChkHeroPassive is the gate for
 * real events: it may roll and may change the frenzy state, and it hands passives without a roll
 * to HeroPassiveHolds, which only reads state. ChkLabPassive is also read-only and weighs the
 * lab's level, the unit asked about, the current ground and the attack boost.
 */
#include "data/UserData.h"
#include "engine/Random.h"

namespace {

constexpr int kFreeLevelPercent = 2;
constexpr int kLuckyShotPercent = 7;
constexpr int kFrenzyPercent = 10;
constexpr int kFrenzyTaps = 10;
constexpr double kFreshEnemyShare = 0.5;

bool HoldsTank(const UserData& data, int id, int slot) {
    // An empty slot has level 0 and never passes, whatever tank its row names.
    return data.heroData[slot].level >= 1 && data.TankOf(slot).id == id;
}

bool EnemyIs(const UserData& data, NationId nation) {
    const int slot = data.gameData.enemySlot;
    // The slot is tested first because kNoSlot must not be used as an index.
    return slot != kNoSlot && data.enemyReadData[data.enemyData[slot].row].nation == nation;
}

}  // namespace

bool UserData::ChkHeroPassive(int id, int slot) {
    // The slot is checked before any roll, so asking about a tank that is not there draws no
    // random number and leaves a frenzy alone.
    if (!HoldsTank(*this, id, slot)) return false;

    switch (id) {
        // Each call rolls afresh, so ask once for each event; asking twice would raise the real
        // odds.
        case PassiveFreeLevel: return engine::RollPercent(kFreeLevelPercent);
        case PassiveLuckyShot: return engine::RollPercent(kLuckyShotPercent);
        case PassiveFrenzy: return RollFrenzy();
        default: return HeroPassiveHolds(id, slot);
    }
}

// A chance that a shot has yet to take does not hold; a frenzy holds once a shot has begun it.
bool UserData::HeroPassiveHolds(int id, int slot) const {
    if (!HoldsTank(*this, id, slot)) return false;

    switch (id) {
        case PassiveOpeningFire: return passiveFlag11010;
        case PassiveGoldPerHit: return passiveFlag11020;
        case PassiveAfterCritical: return passiveFlag17030;
        case PassiveFrenzy:
            return manualTaps >= kFrenzyTaps &&
                   (passive13030State == FrenzyBegun || passive13030State == FrenzyRunning);
        // Exactly half is not enough: 500 of 1000 hit points fails and 501 passes.
        case PassiveFreshEnemy: return curHP > kFreshEnemyShare * FullHP();
        case PassiveSovietHunter: return EnemyIs(*this, NationUssr);
        case PassiveGermanHunter: return EnemyIs(*this, NationGermany);
        case PassiveIdleAttack: return manualTaps == 0;
        // The count must already include the shot being asked about: shots 3, 6 and 9 pass here,
        // and the first-shot passives below look for 1.
        case PassiveThirdShot: return heroData[slot].shotCount % 3 == 0;
        case PassiveFirstShot:
        case PassiveFirstCritical:
        case PassiveCrushingShot: return heroData[slot].shotCount == 1;
        case PassiveTapCritical:
        case PassiveSkillCooldown:
        case PassiveAirStrike:
        case PassiveHitPointShare:
        case PassiveChainCritical:
        case PassiveTapBoost:
        case PassiveGoldPerShot:
        case PassiveAimedFire:
        case PassiveAfterAirStrike:
        case PassiveHeavyCritical: return true;
        default: return false;
    }
}

bool UserData::RollFrenzy() {
    // A jam lasts until the next ask, which clears it even with too few taps; with enough taps
    // that same ask can begin a new frenzy.
    if (passive13030State == FrenzyJammed) passive13030State = FrenzyOff;
    if (manualTaps < kFrenzyTaps) return false;
    // Only the off state rolls. A frenzy that has begun or is running stays on without another
    // roll, as long as there are 10 manual taps.
    if (passive13030State == FrenzyOff && engine::RollPercent(kFrenzyPercent))
        passive13030State = FrenzyBegun;
    return passive13030State != FrenzyOff;
}

// `unit` is an HQ unit, a tank slot, a skill or an enemy slot: whichever the lab is about.
bool UserData::ChkLabPassive(int lab, int unit) const {
    // The range check comes first because it protects the index into labData. A number alone does
    // not tell what unit is: 2 is the medium cannons, the third tank slot or the air strike, so
    // callers must pair each lab with the right sort of unit.
    if (lab < 0 || lab >= kLabCapacity || labData[lab].level < 1) return false;

    const GroundType ground = CurrentField().ground;
    const bool grass = ground == GroundGrass1 || ground == GroundGrass2;
    const bool soil = ground == GroundSoil1 || ground == GroundSoil2;
    const bool sand = ground == GroundSand;
    const bool snow = ground == GroundSnow;
    const bool town = ground == GroundTown;
    const bool boosting = skillData[SkillAttackBoost].state == SkillStateInUse;
    const auto within = [&](int first, int last) { return unit >= first && unit <= last; };
    // The range test guards TankOf, which is reached only for a valid tank slot.
    const auto tankIs = [&](int id) { return within(0, kSlotCount - 1) && TankOf(unit).id == id; };
    const auto tankFrom = [&](NationId nation) {
        return within(0, kSlotCount - 1) && TankOf(unit).nation == nation;
    };

    switch (lab) {
        case LabMachineGunCritical:
        case LabMachineGunAttack: return unit == HqMachineGuns;
        case LabLightCannonTaps:
        case LabLightCannonCritical: return unit == HqLightCannons;
        case LabMediumCannonTaps:
        case LabMediumCannonCritical:
        case LabMediumCannonAttack: return unit == HqMediumCannons;
        case LabHeavyCannonTaps: return unit == HqHeavyCannons;
        case LabGiantCannonTaps:
        case LabGiantCannonAttack: return unit == HqGiantCannon;
        case LabMachineGunSandCritical: return unit == HqMachineGuns && sand;
        case LabLightCannonSnowAttack: return unit == HqLightCannons && snow;
        case LabLightCannonGrassCritical: return unit == HqLightCannons && grass;
        case LabHeavyCannonSandCritical: return unit == HqHeavyCannons && sand;
        case LabGiantCannonSoilCritical: return unit == HqGiantCannon && soil;

        case LabFirstSlotPower: return unit == 0;
        case LabMediumSlotsAttack: return within(2, 3);
        // This range and the next overlap, so slots 5 and 6 can gain from both labs.
        case LabHeavySlotsAttack: return within(4, 6);
        case LabRearSlotsCritical: return within(5, 7);
        // A tank's id doubles as its passive's id, so this asks which tank is in the slot, not
        // whether its passive holds.
        case LabCrusaderAttack: return tankIs(PassiveAirStrike);
        case LabCharAndPershingCritical: return tankIs(PassiveGoldPerShot) || tankIs(PassiveAfterAirStrike);
        case LabUsInterval: return tankFrom(NationUsa);
        case LabBritishSandCritical: return tankFrom(NationBritain) && sand;
        case LabUsTownAttack: return tankFrom(NationUsa) && town;
        case LabSovietSnowAttack: return tankFrom(NationUssr) && snow;

        case LabAttackBoostEffect:
        case LabAttackBoostCooldown: return unit == SkillAttackBoost;
        case LabGoldRushEffect: return unit == SkillGoldRush;
        case LabAirStrikeCooldown:
        case LabAirStrikeDamage: return unit == SkillAirStrike;
        case LabTruckChance:
            return within(0, kEnemySlotCount - 1) && enemyData[unit].kind == EnemyKindSpecial;

        case LabAttackBoostInterval: return boosting;
        case LabAttackBoostGrassCritical: return boosting && grass;
        // From here to the town case the ground alone decides, and unit is ignored.
        case LabGrassCritical: return grass;
        case LabTankSoilCritical:
        case LabSoilGold: return soil;
        case LabTankSnowInterval:
        case LabSnowCritical: return snow;
        case LabTownCritical: return town;

        // A level is all these need here; any further condition, such as a kill or a recent air
        // strike, is up to the caller.
        case LabTankInterval:
        case LabTankAttack:
        case LabAllAttack:
        case LabKillGold:
        case LabTruckGold:
        case LabAfterAirStrikeAttack: return true;
        // The gaps between the three lab groups, such as 15 to 19, end here, so a level stored
        // there has no effect.
        default: return false;
    }
}
