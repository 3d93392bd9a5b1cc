/*
 * Rates purchases by the damage a second that they add. The constructor works out each gun's hit
 * factor and rate of fire once, while levels and prices are read from the data when asked, so a
 * new Appraisal is needed after labs, medals or the tapping rate change. Worth rates an item at a
 * level, Merit divides the step to the next level by its price, and PlanPurchases keeps spending
 * gold on the highest merit. BestResearch stands apart and ranks labs by the share of income they
 * touch.
 */
#include "bot/Appraisal.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "battle/TimerId.h"

namespace bot {
namespace {

constexpr double kMedalsToDouble = 10;
constexpr double kTapsForTopRate = 20;
constexpr double kShellFlightMs = 150;
constexpr double kGoldRushUnit = 100'000;

// A hit that would destroy more ordinary enemies than this is no better for being harder.
constexpr double kUsefulOverkill = 6;

// The share of the player's income that a lab acts on, roughly.
struct LabReach {
    LabIndex lab;
    double share;
};

// For a lab that kWideLabs does not list.
constexpr double kNarrowLabShare = 0.04;
constexpr LabReach kWideLabs[] = {
    {LabAllAttack, 1},           {LabKillGold, 0.9},
    {LabTankAttack, 0.5},        {LabMachineGunAttack, 0.4},
    {LabTruckGold, 0.4},         {LabTruckChance, 0.3},
    {LabTankInterval, 0.3},      {LabHeavySlotsAttack, 0.3},
    {LabAttackBoostEffect, 0.3}, {LabAttackBoostCooldown, 0.3},
    {LabGiantCannonAttack, 0.3}, {LabMediumCannonAttack, 0.3},
    {LabSoilGold, 0.2},          {LabAfterAirStrikeAttack, 0.2},
    {LabMediumSlotsAttack, 0.2}, {LabFirstSlotPower, 0.2},
    {LabGoldRushEffect, 0.2},    {LabAirStrikeDamage, 0.1},
};

double LabFactor(const UserData& data, std::initializer_list<LabIndex> labs, int unit) {
    double factor = 1;
    for (const LabIndex lab : labs) {
        if (data.ChkLabPassive(lab, unit)) factor *= data.labData[lab].value;
    }
    return factor;
}

// Built units give at least 1, because GunOf divides by this. Being a double, it keeps 5 taps at 2
// a shot at 2.5 shots.
double TapsPerShot(const UserData& data, int unit) {
    const bool built = data.hqData[unit].level > 0;
    return built ? std::max(data.getHqNeedTab(unit), 1) : data.hqReadData[unit].atktapmax;
}

double ResearchMerit(const UserData& data, int lab) {
    const auto* wide = std::ranges::find(kWideLabs, lab, &LabReach::lab);
    const double share = wide != std::end(kWideLabs) ? wide->share : kNarrowLabShare;
    const LabReadData& next = data.labReadData[lab];
    // The logarithm measures relative change, and abs lets a falling value, such as a shorter
    // reload, count as a gain. With share 0.5, a step from 1.0 to 1.1 for 5 points gives 0.5 *
    // 0.095 / 5, about 0.0095.
    return share * std::abs(std::log(next.effectnum / data.labData[lab].value)) / next.researchPoint;
}

}  // namespace

Appraisal::Appraisal(const UserData& userData, int tapsPerSecond) : data(userData), taps(tapsPerSecond) {
    for (const Item item : kItems) {
        // Skills keep an empty Gun; Worth turns to SkillWorth before it would read one.
        if (!item.IsSkill()) guns[item.index] = GunOf(item);
    }
}

Appraisal::Gun Appraisal::GunOf(Item item) const {
    const int unit = item.Number();
    // 30 medals give 1 + 30 / 10 = 4 times the attack, before labs.
    const double common =
        (1 + data.gameData.medals / kMedalsToDouble) * LabFactor(data, {LabAllAttack}, unit);
    if (item.IsHqUnit()) {
        const auto labs = {LabMachineGunAttack, LabLightCannonSnowAttack, LabMediumCannonAttack,
                           LabGiantCannonAttack};
        return {common * LabFactor(data, labs, unit), taps / TapsPerShot(data, unit)};
    }
    const auto labs = {LabCrusaderAttack, LabHeavySlotsAttack, LabFirstSlotPower,  LabMediumSlotsAttack,
                       LabTankAttack,     LabUsTownAttack,     LabSovietSnowAttack};
    const HeroReadData& tank = data.TankOf(unit);
    // Tapping moves the reload from minnterval towards maxinterval, and labs scale the result, but
    // below it is held at maxinterval or more. With 2000 and 1000 ms, 5 taps give 1750; a lab
    // factor of 0.5 makes 875, which is raised to 1000.
    const double reload = std::lerp(tank.minnterval, tank.maxinterval, taps / kTapsForTopRate) *
                          LabFactor(data, {LabTankInterval, LabUsInterval, LabTankSnowInterval}, unit);
    return {common * LabFactor(data, labs, unit),
            kSecondMs / (std::max<double>(reload, tank.maxinterval) + kShellFlightMs)};
}

double Appraisal::HqDamagePerSecond() const {
    double damage = 0;
    for (int unit = 0; unit < kHqCount; ++unit) {
        damage += Worth(kItems[unit], data.hqData[unit].level);
    }
    return damage;
}

double Appraisal::Worth(Item item, int level) const {
    if (level == 0) return 0;
    if (item.IsSkill()) return SkillWorth(item.Number(), Attack(item, level));
    const Gun& gun = guns[item.index];
    // The cap is on a single hit: with enemies of 100 HP, a hit of 900 counts as 600. Once both
    // levels exceed the cap, another level has no merit.
    return std::min(Attack(item, level) * gun.factor, kUsefulOverkill * data.enemyHP) * gun.shotsPerSecond;
}

double Appraisal::SkillWorth(int skill, double effect) const {
    const SkillReadData& times = data.skillReadData[skill];
    const double seconds = 1.0 * times.duration / kSecondMs;
    double oneUse = 0;
    if (skill == SkillAttackBoost) {
        // An effect of 3 adds twice the HQ's damage. HqDamagePerSecond asks Worth about HQ units
        // alone, so there is no endless recursion.
        oneUse =
            (effect * LabFactor(data, {LabAttackBoostEffect}, skill) - 1) * HqDamagePerSecond() * seconds;
    } else if (skill == SkillGoldRush) {
        // Gold is expressed as kills and then as the damage those kills would take. An effect of
        // 200,000 with 5 taps over 30 seconds makes 300 kills before labs; without taps it is
        // worth nothing.
        const double kills =
            effect / kGoldRushUnit * LabFactor(data, {LabGoldRushEffect}, skill) * taps * seconds;
        oneUse = kills * data.enemyHP / LabFactor(data, {LabKillGold}, kNoUnit);
    } else {
        for (int unit = 0; unit < kHqCount; ++unit) {
            if (data.hqData[unit].level > 0) oneUse += data.hqData[unit].attack;
        }
        oneUse *= effect * LabFactor(data, {LabAirStrikeDamage}, skill);
    }
    // One use is averaged over its whole cycle. DamageToBoss multiplies by the same cycle to get
    // the single use back, so the two must change together.
    return oneUse * kSecondMs / (times.cooldown + times.duration);
}

// Of the level after this one. Whatever has become cheaper than a kill is bought for the sake of having it.
double Appraisal::Merit(Item item, int level) const {
    const GrowthTable& levels = item.Levels(data);
    // The top level is ruled out first, as the next row is read below.
    if (!item.In(data).unlocked || level >= TopLevel(levels)) return 0;
    const double price = levels[level + 1].price;
    const bool trifle = (level == 0 || item.IsSkill()) && price < data.rewardGold;
    return trifle ? std::numeric_limits<double>::max()
                  : (Worth(item, level + 1) - Worth(item, level)) / price;
}

Appraisal::Plan Appraisal::PlanPurchases() const {
    Plan plan;
    PerItem<double> merits{};
    const auto appraise = [&](Item item) {
        // An HQ unit waits until the plan holds its predecessor.
        const bool waits = item.IsHqUnit() && item.index > 0 && plan.levels[item.index - 1] == 0;
        merits[item.index] = waits ? 0 : Merit(item, plan.levels[item.index]);
    };
    double before = 0;
    for (const Item item : kItems) {
        plan.levels[item.index] = item.In(data).level;
        before += Worth(item, plan.levels[item.index]);
        appraise(item);
    }
    for (double gold = data.gold;;) {
        const Item best = kItems[std::ranges::max_element(merits) - merits.begin()];
        int& level = plan.levels[best.index];
        // A positive merit guarantees that the next level's row exists. When the best purchase
        // costs more than the gold left, cheaper ones are not tried.
        if (merits[best.index] <= 0 || (gold -= best.Levels(data)[level + 1].price) < 0) return plan;
        // If the damage was 200 and this step lifts an item from 30 to 50, the gain grows by 0.1.
        plan.gain += (Worth(best, level + 1) - Worth(best, level)) / before;
        ++level;
        appraise(best);
        // The next HQ unit may have stopped waiting. After the last one this reaches the first
        // skill, which is harmless. Other merits stand, since skills are rated by the HQ levels in
        // the data, not in the plan.
        if (best.IsHqUnit()) appraise(kItems[best.index + 1]);
    }
}

double Appraisal::DamageToBoss() const {
    double damage = 0;
    for (const Item item : kItems) {
        const double perSecond = Worth(item, item.In(data).level);
        if (!item.IsSkill()) {
            damage += perSecond * kBossTimeLimitMs / kSecondMs;
        } else if (item.Number() != SkillGoldRush && data.skillData[item.Number()].state == SkillStateReady) {
            const SkillReadData& times = data.skillReadData[item.Number()];
            damage += perSecond * (times.cooldown + times.duration) / kSecondMs;
        }
    }
    return data.gameData.crossFireOn ? 2 * damage : damage;
}

bool Appraisal::OneTapKills() const {
    // HQ units come first among the items, so a unit's number also finds its gun.
    return taps > 0 && data.hqData[HqMachineGuns].attack * guns[HqMachineGuns].factor >= data.enemyHP;
}

std::optional<int> BestResearch(const UserData& data) {
    std::optional<int> best;
    double bestMerit = 0;
    for (int position = 0; position < data.ResearchedLabCount(); ++position) {
        // The result is the place in labOrder, not the lab's own index. On a tie the earlier place
        // wins.
        const int lab = data.labOrder[position];
        const bool open = data.labData[lab].level < data.labData[lab].levels;
        if (!open || !data.useAblePoint(data.labReadData[lab].researchPoint)) continue;
        if (const double merit = ResearchMerit(data, lab); merit > bestMerit) {
            best = position;
            bestMerit = merit;
        }
    }
    return best;
}

}  // namespace bot
