/*
 * Connects HQ units, skills and tank slots to the code that prices, unlocks and raises them. A
 * Ladder is built for a single call from the player's record, the table row that holds the upgrade
 * steps, and the growth table. The play-data methods run once tables and progress are in place;
 * later the unlock methods follow the stage and the upgrade methods follow purchases. Mode and
 * gold come from the shared UserData, so both must be current before a call.
 */
#include "data/Ladder.h"
#include "data/UserData.h"

namespace {

// A skill table may have more rows than there are skills; those have no levels.
const GrowthTable& SkillGrowth(const UserData& data, int skill) {
    // Static because the function hands out a reference, which must outlive the call.
    static const GrowthTable kNoLevels;
    return skill < kSkillCount ? data.skillGrowthRows[skill] : kNoLevels;
}

// The HQ units fill the first five rows, so slot 2 is found in row 5 + 2 = 7.
const GrowthTable& SlotGrowth(const UserData& data, int slot) {
    return data.growthRows[kHqCount + slot];
}

Ladder<HqData> HqLadder(UserData& data, int row) {
    return {data.hqData[row], data.hqReadData[row], data.growthRows[row]};
}

Ladder<SkillData> SkillLadder(UserData& data, int skill) {
    return {data.skillData[skill], data.skillReadData[skill], SkillGrowth(data, skill)};
}

// A slot's steps live in the row of the tank that it holds.
Ladder<HeroData> SlotLadder(UserData& data, int slot) {
    // The tank row is looked up at the moment of the call, so once a slot changes tanks, a new
    // ladder works on other steps.
    return {data.heroData[slot], data.TankOf(slot), SlotGrowth(data, slot)};
}

}  // namespace

void UserData::ReadHqGrowthXmlData(int row, UpgradeMode mode, int n) {
    HqLadder(*this, row).Fill(mode, n);
}

void UserData::ReadSkillGrowthXmlData(int skill, UpgradeMode mode, int n) {
    SkillLadder(*this, skill).Fill(mode, n);
}

void UserData::ReadHeroGrowthXmlData(int slot, UpgradeMode mode, int n) {
    SlotLadder(*this, slot).Fill(mode, n);
}

int UserData::ReadHqUpgaradeLevelXmlData(int row, double budget) const {
    return AffordableLevel(growthRows[row], hqData[row].level, kMaxUnitLevel, budget);
}

int UserData::ReadSkillUpgaradeLevelXmlData(int skill, double budget) const {
    return AffordableLevel(SkillGrowth(*this, skill), skillData[skill].level, kMaxSkillLevel, budget);
}

int UserData::ReadHeroUpgaradeLevelXmlData(int slot, double budget) const {
    return AffordableLevel(SlotGrowth(*this, slot), heroData[slot].level, kMaxUnitLevel, budget);
}

void UserData::RefreshHqPreview(int row) {
    HqLadder(*this, row).Refresh(gameData.upgradeMode, gold);
}

void UserData::RefreshSkillPreview(int skill) {
    SkillLadder(*this, skill).Refresh(gameData.upgradeMode, gold);
}

void UserData::RefreshHeroPreview(int slot) {
    SlotLadder(*this, slot).Refresh(gameData.upgradeMode, gold);
}

void UserData::RefreshHqMaxPreview(int row) {
    HqLadder(*this, row).RefreshMax(gameData.upgradeMode, gold);
}

void UserData::RefreshSkillMaxPreview(int skill) {
    SkillLadder(*this, skill).RefreshMax(gameData.upgradeMode, gold);
}

void UserData::RefreshHeroMaxPreview(int slot) {
    SlotLadder(*this, slot).RefreshMax(gameData.upgradeMode, gold);
}

void UserData::InitHqPlayData() {
    // Assigning through the base type clears just the preview part; the unlock stage stays for the
    // loop below. Clearing comes first because filling adds prices onto what is there.
    for (UpgradePreview& steps : hqReadData) {
        steps = {};
    }

    // Every run starts with the machine guns at level 1; on its first stage the other units wait for
    // unLockHq, unless they have been bought. A file may say that a run begins further on, which opens what
    // it has reached.
    const bool newRun = hqData[HqMachineGuns].level == 0;
    if (newRun) {
        HqLadder(*this, HqMachineGuns).SetUp(true, UpgradeModeOne, gold);
        // Nobody pays nextPrice here, so the first level is free.
        upgradeHqUnit(HqMachineGuns);
    }
    const bool waitForUnlock = newRun && gameData.stage == 1;
    // A new run has dealt with row 0 above. At stage 1 the other rows stay shut even if their
    // unlock is 1; in a run begun at stage 30, a row with unlock 20 opens at once.
    for (int row = newRun ? 1 : 0; row < hqCount; ++row) {
        const bool reached = !waitForUnlock && hqReadData[row].unlock <= gameData.stage;
        HqLadder(*this, row).SetUp(reached, gameData.upgradeMode, gold);
        if (hqData[row].unlocked && hqData[row].level > 0) hqData[row].tapsNeeded = hqReadData[row].atktapmax;
    }
}

void UserData::InitSkillPlayData() {
    for (SkillPreview& steps : skillReadData) {
        steps = {};
    }
    for (int skill = 0; skill < skillCount; ++skill) {
        const bool reached = skillReadData[skill].unlock <= gameData.stage;
        SkillLadder(*this, skill).SetUp(reached, gameData.upgradeMode, gold);
    }
}

void UserData::InitHeroPlayData() {
    for (UpgradePreview& steps : heroReadData) {
        steps = {};
    }
    for (int slot = 0; slot < slotCount; ++slot) {
        SlotLadder(*this, slot).SetUp(TankOf(slot).unlock <= gameData.stage, gameData.upgradeMode, gold);
    }
}

bool UserData::unLockHq() {
    bool any = false;
    for (int row = 0; row < hqCount; ++row) {
        // Not just equal, because InitHqPlayData can leave rows shut whose stage is already
        // reached. The |= calls Unlock even after an earlier row has set `any`, where || would
        // skip it.
        if (hqReadData[row].unlock <= gameData.stage) any |= HqLadder(*this, row).Unlock();
    }
    return any;
}

bool UserData::unLockSkill() {
    bool any = false;
    for (int skill = 0; skill < skillCount; ++skill) {
        // Equality means that this has to run while the stage stands at that number;
        // InitSkillPlayData covers the stages already passed.
        if (skillReadData[skill].unlock == gameData.stage) any |= SkillLadder(*this, skill).Unlock();
    }
    return any;
}

bool UserData::unLockHero() {
    bool any = false;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (TankOf(slot).unlock == gameData.stage) any |= SlotLadder(*this, slot).Unlock();
    }
    return any;
}

void UserData::upgradeHqUnit(int row) {
    if (row < 0 || row >= hqCount || hqData[row].level >= kMaxUnitLevel) return;
    hqData[row].tapsNeeded = hqReadData[row].atktapmax;
    HqLadder(*this, row).Upgrade(gameData.upgradeMode, gold);
}

void UserData::upgradeSkill(int skill) {
    if (skill < 0 || skill >= skillCount) return;
    SkillLadder(*this, skill).Upgrade(gameData.upgradeMode, gold);
}

void UserData::upgradeHeroUnit(int slot) {
    if (slot < 0 || slot >= slotCount || heroData[slot].level >= kMaxUnitLevel) return;
    SlotLadder(*this, slot).Upgrade(gameData.upgradeMode, gold);
    // The mark sits on the tank's table row, not on the slot, so it stays there when the slot
    // takes another tank.
    TankOf(slot).collected = true;
}
