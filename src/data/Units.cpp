/*
 * Supplies the fixed coordinates, times and starting records of HQ units, skills and tank slots.
 * The InitRead methods wipe a data table and set what comes from the constants here, so they run
 * before the file readers add the rest. InitHeroData also draws random tanks, which needs the tank
 * ids and heroCount to be loaded already.
 */
#include "data/UserData.h"
#include "engine/Geometry.h"
#include "engine/Random.h"

namespace {

constexpr std::array<int, kHqCount> kHqIds = {31010, 31020, 31030, 31040, 31050};

constexpr int kTankIdsPerGroup = 1000;
constexpr int kFirstTankGroup = 11;

struct HqPoints {
    engine::Point position;
    engine::Point muzzle;
};

// Row for row in the order of kHqIds, because getIndexHq turns an id into the row used here.
constexpr std::array<HqPoints, kHqCount> kHqPoints = {{
    {{0, 135}, {-18, 62}},
    {{99, 133}, {99, 60}},
    {{149, 172}, {149, 98}},
    {{187, 188}, {187, 69}},
    {{0, 164}, {0, 9}},
}};

struct SkillTimes {
    int cooldown;
    int duration;
};

constexpr std::array<SkillTimes, kSkillCount> kSkillTimes = {{
    {180'000, 15'000},  // Attack boost
    {600'000, 15'000},  // Gold rush
    {300'000, 3'000},   // Air strike
}};

constexpr std::array<engine::Point, kSlotCount> kSlotPositions = {
    {{-143, -21}, {143, -21}, {-402, -54}, {402, -54}, {-380, 143}, {380, 143}, {-384, 402}, {384, 402}}};

// By row of the tank table, not by id.
constexpr std::array<engine::Point, kTankCount> kTankMuzzles = {{
    {-20, -235}, {-28, -245}, {-18, -215},  // Slot 0
    {9, -85},    {13, -123},  {16, -144},   // Slot 1
    {-8, -112},  {-8, -125},  {-11, -116},  // Slot 2
    {9, -108},   {12, -129},  {9, -114},    // Slot 3
    {-15, -103}, {-10, -96},  {-17, -119},  // Slot 4
    {16, -115},  {12, -75},   {14, -111},   // Slot 5
    {-16, -102}, {-7, -92},   {0, -99},     // Slot 6
    {0, -93},    {10, -71},   {0, -85},     // Slot 7
}};

}  // namespace

// An id that is not in kHqIds yields HqMachineGuns, not an error value.
int UserData::getIndexHq(int id) {
    for (int row = 0; row < kHqCount; ++row) {
        if (kHqIds[row] == id) return row;
    }
    return HqMachineGuns;
}

void UserData::InitReadHqData() {
    hqReadData.fill({});
}

void UserData::InitReadSkillData() {
    skillReadData.fill({});
    for (int skill = 0; skill < kSkillCount; ++skill) {
        skillReadData[skill].cooldown = kSkillTimes[skill].cooldown;
        skillReadData[skill].duration = kSkillTimes[skill].duration;
    }
}

void UserData::InitReadHeroData() {
    heroReadData.fill({});
    for (int row = 0; row < kTankCount; ++row) {
        heroReadData[row].drawX = kTankMuzzles[row].x;
        heroReadData[row].drawY = kTankMuzzles[row].y;
    }
}

void UserData::InitHqData() {
    hqData.fill({});
    for (int row = 0; row < kHqCount; ++row) {
        hqData[row].posX = kHqPoints[row].position.x;
        hqData[row].posY = kHqPoints[row].position.y;
        hqData[row].muzzleX = kHqPoints[row].muzzle.x;
        hqData[row].muzzleY = kHqPoints[row].muzzle.y;
    }
}

void UserData::InitSkillData() {
    skillData.fill({});
}

// With `keep`, a slot marked kept holds on to its tank, and the other slots draw a new one.
void UserData::InitHeroData(bool keep) {
    for (HeroData& hero : heroData) {
        HeroData fresh;
        if (keep) {
            fresh.kept = hero.kept;
            fresh.tankRow = hero.tankRow;
        }
        hero = fresh;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        HeroData& hero = heroData[slot];
        hero.slotX = kSlotPositions[slot].x;
        hero.slotY = kSlotPositions[slot].y;
        if (hero.kept) continue;
        hero.tankRow = getHeroIndex(slot);
        hero.interval = TankOf(slot).minnterval;
    }
}

// Draws how many of the slot's tanks to pass over, then walks the table. Row 0 is the fallback
// when the group has too few rows for the draw.
int UserData::getHeroIndex(int slot) const {
    int toSkip = engine::Random(kTanksPerSlot);
    for (int row = 0; row < heroCount; ++row) {
        // The && lets the counter fall only on rows of the group: a draw of 1 passes the first
        // match and returns the second.
        if (IsSlotTank(slot, row) && toSkip-- == 0) return row;
    }
    return 0;
}

// The thousands of an id give its group: 13020 / 1000 is 13, which is 11 + 2, so slot 2.
bool UserData::IsSlotTank(int slot, int row) const {
    return heroReadData[row].id / kTankIdsPerGroup == kFirstTankGroup + slot;
}
