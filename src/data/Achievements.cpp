/*
 * Points each achievement category at one row of the read table, its current tier, and reports
 * when progress meets that row's targetnum. InitAchievePlayData picks the rows from the levels
 * held, so the read table and the player's levels must be in place first. After that unLockAchieve
 * compares progress with those rows, and upgradeAchieve moves a category on.
 */
#include "data/Saturate.h"
#include "data/UserData.h"

namespace {

constexpr std::array<IdRange, kAchieveKindCount> kTierIds = {{
    {60001, 60100},  // AchieveStageClear
    {60101, 60199},  // AchieveHqAttack
    {60201, 60299},  // AchieveGetBox
    {60301, 60399},  // AchieveGetPassive
    {60401, 60499},  // AchievePromotion
    {61001, 61099},  // AchieveSkill1
    {61101, 61199},  // AchieveSkill2
    {61201, 61299},  // AchieveSkill3
    {62001, 62099},  // AchieveTotalKill
    {62101, 62199},  // AchieveBossKill
}};

bool IsKind(int kind) {
    return kind >= 0 && kind < kAchieveKindCount;
}

}  // namespace

void UserData::InitReadAchieveData() {
    achieveReadData.fill({});
}

void UserData::InitAchieveData() {
    achieveData.fill({});
}

void UserData::InitAchievePlayData() {
    for (int kind = 0; kind < kAchieveKindCount; ++kind) {
        AchieveData& achievement = achieveData[kind];
        achievement.allDone = readAchieveLevelData(kind);
        // Goals already met at this point are marked reached without isNew, so unLockAchieve does
        // not announce them again.
        if (achievement.progress >= achieveReadData[achievement.row].targetnum) achievement.reached = true;
    }
}

// A finished category stays on its last tier.
bool UserData::readAchieveLevelData(int kind) {
    if (!IsKind(kind)) return false;
    int tier = 0;
    // Rows in the kind's id range count in table order. With three of them, level 2 stops at the
    // third and returns false; level 3 finds no fourth, so row stays on the third and the result
    // is true.
    for (int row = 0; row < achieveCount; ++row) {
        if (!kTierIds[kind].Holds(achieveReadData[row].id)) continue;
        achieveData[kind].row = row;
        if (tier++ == achieveData[kind].level) return false;
    }
    return true;
}

void UserData::upgradeAchieve(int kind) {
    if (!IsKind(kind)) return;
    achieveData[kind].level = SaturatingAdd(achieveData[kind].level, 1);
    achieveData[kind].allDone = readAchieveLevelData(kind);
}

bool UserData::unLockAchieve() {
    bool any = false;
    for (int kind = 0; kind < kAchieveKindCount; ++kind) {
        AchieveData& achievement = achieveData[kind];
        // Progress can pass the goal while this is not asked, as taps do after a kill.
        if (achievement.reached || achievement.progress < achieveReadData[achievement.row].targetnum) {
            continue;
        }
        achievement.reached = true;
        achievement.isNew = true;
        any = true;
    }
    return any;
}
