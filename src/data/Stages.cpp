/*
 * Carries the battle forward: it applies damage, steps the stage and the chapter, and draws
 * battlefields and enemies; it also lays out the tank book by nation. SetChapterEnemyData fills
 * the enemy slots from the enemy table, and SetNextEnemy then draws from those slots and takes the
 * hit points that ReadStageXmlData has set for the stage. The position lives in gameData, which
 * both stage steps save as soon as they have changed it.
 */
#include <algorithm>

#include "data/Saturate.h"
#include "data/UserData.h"
#include "engine/Random.h"
#include "host/Util.h"

namespace {

constexpr int kSpecialNumber = 1;
constexpr int kLowestBossNumber = 90;

// The slots of one kind that are still to be filled.
struct FreeSlots {
    EnemyKind kind;
    int next;
    int end;
};

// Any battlefield of another ground; the current one if there is none.
int DrawField(const UserData& data) {
    std::array<int, kFieldCapacity> candidates{};
    int count = 0;
    for (int row = 0; row < data.fieldCount; ++row) {
        if (data.fieldReadData[row].ground != data.CurrentField().ground) candidates[count++] = row;
    }
    return count > 0 ? candidates[engine::Random(count)] : data.gameData.fieldRow;
}

// A boss or another enemy, by weight, but not the last one again. kNoSlot when no candidate has weight.
int DrawEnemy(UserData& data, bool boss, int lastSlot) {
    const auto isCandidate = [&](int slot) {
        return slot != lastSlot && (data.enemyData[slot].kind == EnemyKindBoss) == boss;
    };
    // Each candidate gets a stretch of the range from 0 to the total. Weights 3, 5 and 2 start at
    // 0, 3 and 8, and a roll of 7 picks the second. Other slots keep an old weightStart, so the
    // second pass must ask isCandidate again.
    int total = 0;
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        if (!isCandidate(slot)) continue;
        data.enemyData[slot].weightStart = total;
        total = SaturatingAdd(total, data.getEnemyGen(slot));
    }
    if (total <= 0) return kNoSlot;

    const int roll = engine::Random(total);
    for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        const int start = data.enemyData[slot].weightStart;
        if (isCandidate(slot) && roll >= start && roll < SaturatingAdd(start, data.getEnemyGen(slot))) {
            return slot;
        }
    }
    return kNoSlot;
}

}  // namespace

bool UserData::Damage(double damage) {
    // Written this way round, the test also turns NaN away. An enemy already at 0 gives false, so
    // its death is reported by one call only.
    if (!(damage > 0) || curHP <= 0) return false;
    curHP = std::max(curHP - damage, 0.0);
    return curHP == 0;
}

bool UserData::nextStage() {
    const bool ending = ++gameData.stage > kLastStage;
    if (!ending) {
        ReadStageXmlData(gameData.stage);
        getPromotionData();
    }
    const bool newChapter = gameData.stage % kStagesPerChapter == 1;
    // After the ending the last stage is fought again where it was, on the ground that is shown.
    if (newChapter && !ending) {
        gameData.fieldRow = DrawField(*this);
        // The load works the chapter out from the stage number, so the two must move together
        // here.
        gameData.chapter = (gameData.chapter + 1) % kChapterCount;
    }
    Save();
    return newChapter;
}

void UserData::returnLastStage() {
    --gameData.stage;
    Save();
}

void UserData::InitReadEnemyData() {
    enemyReadData.fill({});
}

void UserData::InitEnemyData() {
    enemyData.fill({});
}

void UserData::SetChapterEnemyData() {
    InitEnemyData();
    FreeSlots special{EnemyKindSpecial, kSpecialSlot, kFirstNormalSlot};
    FreeSlots normal{EnemyKindNormal, kFirstNormalSlot, kFirstBossSlot};
    FreeSlots boss{EnemyKindBoss, kFirstBossSlot, kEnemySlotCount};

    const int firstId = kFirstEnemyId + kEnemyIdsPerChapter * gameData.chapter;
    for (int row = 0; row < enemyCount; ++row) {
        const EnemyReadData& enemy = enemyReadData[row];
        if (enemy.id < firstId || enemy.id > firstId + kEnemyIdsPerChapter) continue;

        const int number = enemy.id % kEnemyIdsPerChapter;
        // The rest of the id tells the kind: 1 is the special enemy, 90 and above a boss, and 2 to
        // 89 are normal. A kind whose slots are full ignores its further rows, so file order
        // decides who gets in.
        FreeSlots& slots = number == kSpecialNumber ? special : number >= kLowestBossNumber ? boss : normal;
        if (slots.next == slots.end) continue;
        EnemyData& slot = enemyData[slots.next++];
        slot.kind = slots.kind;
        slot.row = row;
        slot.gen = enemy.gen;
    }
}

void UserData::SetNextEnemy(int wave, bool again) {
    const bool boss = wave > kLastNormalWave;
    int& lastSlot = boss ? gameData.lastBossSlot : gameData.lastNormalSlot;
    // A boss fought again comes from its old slot, which DrawEnemy would exclude. When nothing can
    // be drawn, the enemy and its hit points stay as they were.
    const int slot = boss && again && lastSlot != kNoSlot ? lastSlot : DrawEnemy(*this, boss, lastSlot);
    if (slot == kNoSlot) return;
    gameData.enemySlot = lastSlot = slot;
    curHP = boss ? bossHP : enemyHP;
}

const std::string& UserData::getEnemyFileName(int id) const {
    for (int row = 0; row < enemyCount; ++row) {
        if (enemyReadData[row].id == id) return enemyReadData[row].file;
    }
    return enemyReadData.front().file;
}

void UserData::InitReadFieldData() {
    fieldReadData.fill({});
}

void UserData::MendFieldRow() {
    // DecodeProgress does not know the number of battlefields, so the row from a file is checked
    // here, after the load has copied it in.
    if (gameData.fieldRow >= 0 && gameData.fieldRow < fieldCount) return;
    Util::SetDebugCode(gameData.fieldRow);
    gameData.fieldRow = kStartFieldRow;
}

void UserData::InitTankBook() {
    tankBook.fill({});
    for (int nation = 0; nation < kNationCount; ++nation) {
        TankBookGroup& group = tankBookGroup[nation];
        // The start is the sum of the earlier groups' counts, so the nations must be filled in
        // ascending order: after groups of 4 and 3 tanks the third starts at 7.
        group = {.count = 0, .start = GetStartIndex(nation)};
        for (int row = 0; row < heroCount; ++row) {
            const NationId home = heroReadData[row].nation;
            if (home == nation) tankBook[group.start + group.count++] = {row, home};
        }
    }
}

int UserData::GetStartIndex(int nation) const {
    int start = 0;
    for (int earlier = 0; earlier < nation; ++earlier) {
        start += tankBookGroup[earlier].count;
    }
    return start;
}
