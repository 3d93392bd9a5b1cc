/*
 * Keeps the state of the labs, in three groups of 20 indexes. labReadData holds the entry of a
 * lab's next level and labData the level and effect in force, so a step up copies the loaded entry
 * and then loads another. rePositinLab has to run once a lab has left level 0, as the display
 * order and the group counts are built from the levels.
 */
#include <algorithm>
#include <numeric>

#include "data/UserData.h"
#include "host/Util.h"

namespace {

// How many indexes of the first two groups are in use.
constexpr int kHqLabCount = LabLightCannonGrassCritical + 1;
constexpr int kTankLabCount = LabSovietSnowAttack + 1 - LabTankInterval;

bool IsLab(int lab) {
    return lab >= 0 && lab < kLabCapacity;
}

// Makes the loaded entry the lab's effect, and loads the one after it.
void TakeNextEntry(UserData& data, int lab) {
    LabData& state = data.labData[lab];
    ++state.level;
    state.effectType = data.labReadData[lab].effecttype;
    state.value = data.labReadData[lab].effectnum;
    // The effect has to be copied before this call, which replaces the entry.
    state.levels = data.ReadLabXmlData(lab);
}

void SetLevel(UserData& data, int lab, int level) {
    data.labData[lab].unlocked = true;
    // One level lower, so that for level 3 the entry of level 3 is loaded and TakeNextEntry then
    // raises 2 to 3.
    data.labData[lab].level = level - 1;
    data.ReadLabXmlData(lab);
    TakeNextEntry(data, lab);
}

}  // namespace

void UserData::InitReadLabData() {
    labReadData.fill({});
}

void UserData::InitLabData() {
    labData.fill({});
    for (int lab = 0; lab < kLabCapacity; ++lab) {
        labData[lab].levels = ReadLabXmlData(lab);
    }
    std::iota(labOrder.begin(), labOrder.end(), 0);
    ResetPromotion();
}

void UserData::InitLabPlayData() {
    for (int lab = 0; lab < kLabCapacity; ++lab) {
        // The table may have lost entries since the level was saved.
        LabData& state = labData[lab];
        state.level = std::min(state.level, state.levels);
        if (state.level > 0) SetLevel(*this, lab, state.level);
    }
    rePositinLab();
}

void UserData::unLockLab(int lab) {
    if (!IsLab(lab)) return;
    // This sets level 1 whatever the level was; RewardLab comes here only for labs below level 1.
    SetLevel(*this, lab, 1);
    labData[lab].isNew = true;
    rePositinLab();
    Util::igaWorksRetentione(RetentionEvent::LabUnlocked + lab);
}

void UserData::upgradeLabUnit(int lab) {
    if (IsLab(lab) && labData[lab].level < labData[lab].levels) TakeNextEntry(*this, lab);
}

void UserData::rePositinLab() {
    int position = 0;
    const auto listGroup = [&](int first) {
        const int start = position;
        for (int lab = first; lab < first + kLabsPerGroup; ++lab) {
            // With labs 0, 3 and 21 researched, the order starts 0, 3, 21 and the counts are 2, 1
            // and 0. Later entries keep their old values.
            if (labData[lab].level > 0) labOrder[position++] = lab;
        }
        return position - start;
    };
    labCountHq = listGroup(0);
    labCountTank = listGroup(kLabsPerGroup);
    labCountNormal = listGroup(2 * kLabsPerGroup);
}

// Closes the gaps that unused indexes leave at the end of the first two groups: lab 20 becomes
// kHqLabCount.
int UserData::getLab_30(int lab) {
    if (lab < kLabsPerGroup) return lab;
    if (lab < 2 * kLabsPerGroup) return kHqLabCount + lab - kLabsPerGroup;
    return kHqLabCount + kTankLabCount + lab - 2 * kLabsPerGroup;
}

// Gives the group's first index plus the rank within the group, not the lab itself, which labOrder
// holds. With counts 2 and 1, position 2 gives 20 and position 3 gives 40.
int UserData::getLab_60(int position) const {
    if (position < labCountHq) return position;
    if (position < labCountHq + labCountTank) return kLabsPerGroup + position - labCountHq;
    return 2 * kLabsPerGroup + position - labCountHq - labCountTank;
}
