/*
 * Brings the game data from nothing to a playable state and back. A start reads the tables, then
 * the progress, then works out the play values, and ends by setting up the run; the later steps
 * rely on the earlier ones. Clear wipes the object and starts over.
 */
#include "data/UserData.h"

#include "data/SaveImage.h"

namespace {

constexpr float kParticleScale = 2;

}  // namespace

void UserData::Init() {
    Init_2();
}

void UserData::Init_2() {
    hasProgress = false;
    ReadTables();
    flagBlock.fill(false);
    saveSize = kSaveSize;
    LoadOrStartProgress();
    gameData.upgradeMode = UpgradeModeOne;

    InitHqPlayData();
    InitSkillPlayData();
    for (int slot = 0; slot < slotCount; ++slot) {
        // InitHeroPlayData builds its ladders on these growth rows, so they are read first; those
        // of the HQ units and skills came with the tables.
        ReadHeroGrowthXmlData(false, slot);
    }
    InitHeroPlayData();
    InitAchievePlayData();
    InitLabPlayData();
    BeginRun();
}

void UserData::ReadTables() {
    InitReadHqData();
    ReadHqXmlData();
    ReadHqGrowthXmlData();
    hqCount = kHqCount;
    InitHqData();

    InitReadSkillData();
    skillCount = ReadSkillXmlData();
    ReadSkillGrowthXmlData();
    InitSkillData();

    InitReadHeroData();
    heroCount = ReadHeroXmlData();
    slotCount = kSlotCount;
    // Has to follow the reader: the draw of a tank for each slot goes by the ids and heroCount.
    InitHeroData(false);

    labCountHq = labCountTank = labCountNormal = 0;
    InitReadLabData();
    InitLabData();

    InitReadAchieveData();
    achieveCount = ReadAchieveXmlData();
    InitAchieveData();

    shopCount = kShopRowCount;
    InitShopData();

    InitReadEnemyData();
    enemyCount = ReadMonsterXmlData();
    InitEnemyData();

    InitReadFieldData();
    ReadFieldXmlData();
    fieldCount = kFieldCount;

    InitTankBook();
    dailyRewardGems.fill(0);
    ReadTodayReward();
    ReadStageTable();
}

// The last step of a start and of a promotion.
void UserData::BeginRun() {
    gold = getLoadGold();

    curHP = lastHitDamage = 0;
    lab49Active = false;
    shakeMode = ShakeNone;
    shakeX = shakeY = 0;
    manualTaps = autoTaps = lastSecondTaps = 0;
    passiveFlag11010 = passiveFlag11020 = passiveFlag17030 = passiveFlag17020 = false;
    forcedCritState = ForcedCritOff;
    passive13030State = FrenzyOff;
    particleScale = kParticleScale;

    ReadStageXmlData(gameData.stage);
    getPromotionData();
}

// A promotion resets just the fields listed below, and the rest of gameData carries over. A field
// added to GameData therefore survives a promotion unless it is listed here too.
void UserData::InitGameData(bool promotion) {
    const GameData fresh;
    if (!promotion) {
        gameData = fresh;
        return;
    }
    gameData.chapter = fresh.chapter;
    gameData.stage = fresh.stage;
    gameData.fieldRow = fresh.fieldRow;
    gameData.wave = fresh.wave;
    gameData.enemySlot = fresh.enemySlot;
    gameData.lastNormalSlot = fresh.lastNormalSlot;
    gameData.lastBossSlot = fresh.lastBossSlot;
    gameData.bossState = fresh.bossState;
    gameData.upgradeMode = fresh.upgradeMode;
    gameData.goldMantissa = fresh.goldMantissa;
    gameData.goldPower = fresh.goldPower;
    gameData.lastEnemyTick = fresh.lastEnemyTick;
}

void UserData::Dispose() {
    // The assignment below replaces the whole object, so the language is held here to be put back.
    const LanguageCode deviceLanguage = language;
    *this = UserData{};
    language = deviceLanguage;
}

void UserData::Clear() {
    Dispose();
    Init();
}
