// The game data: the tables, the player's progress, and every rule that works on them.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"
#include "data/GameData.h"
#include "data/GrowthTable.h"
#include "data/Limits.h"
#include "data/Records.h"
#include "framework/Types.h"

// The progress file is there but can neither be read nor set aside. Nothing has been written; playing on
// would replace the file, so the game must end.
class ProgressUnreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// For ChkLabPassive, when a lab's effect belongs to no particular unit.
inline constexpr int kNoUnit = -1;

class UserData {
public:
    // While one of these lives, saves to the file are gathered into one write at its end, so that an action
    // reaches the disk whole or not at all. Guards nest.
    class SaveGuard {
    public:
        explicit SaveGuard(UserData& userData);
        ~SaveGuard();
        SaveGuard(const SaveGuard&) = delete;
        SaveGuard& operator=(const SaveGuard&) = delete;

    private:
        UserData& data;
    };

    // Start and end (UserData.cpp). Init and Init_2 throw ProgressUnreadable.
    void Init();
    void Init_2();
    void InitGameData(bool promotion);
    void Dispose();
    void Clear();

    // The progress file and its cloud copy (Saving.cpp).
    void Save(SaveTarget target = SaveTarget::File);
    // False when the image is refused, which changes nothing. The play values follow at the next Init_2.
    bool Load(SaveTarget source);
    // Makes what has been saved safe from a power cut; for leaving and for going to the background.
    void Sync();
    void setSaveGold(double balance);
    double getLoadGold() const;

    // The data tables (Tables.cpp). The readers return how many rows they read.
    void ReadHqXmlData();
    int ReadSkillXmlData();
    int ReadHeroXmlData();
    int ReadLabXmlData(int lab);
    int ReadAchieveXmlData();
    int ReadShopXmlData();
    int ReadMonsterXmlData();
    int ReadFieldXmlData();
    void ReadStageXmlData(int stage);
    void ReadTodayReward();

    // Attribute names and string-table indexes (Keys.cpp).
    static std::string_view getXMLKey(int type);
    static std::string_view getNationKey(int nation);
    static std::string_view getGroundKey(int ground);
    static StringId getTextIndexNation(int nation);
    static StringId getTextIndexField(int row);
    static StringId getTextIndexMonster(int id);

    // The growth files (Growth.cpp). A slot's table is replaced whole, reloaded or not.
    void ReadHqGrowthXmlData();
    void ReadSkillGrowthXmlData();
    void ReadHeroGrowthXmlData(bool reload, int slot);

    // Upgrade steps (Upgrades.cpp). These add prices onto the steps, which must have been cleared. `n` is 0
    // for something not bought yet, the target level in UpgradeModeMax, and otherwise the current level.
    void ReadHqGrowthXmlData(int row, UpgradeMode mode, int n);
    void ReadSkillGrowthXmlData(int skill, UpgradeMode mode, int n);
    void ReadHeroGrowthXmlData(int slot, UpgradeMode mode, int n);
    // The highest level that the given gold pays for.
    int ReadHqUpgaradeLevelXmlData(int row, double budget) const;
    int ReadSkillUpgaradeLevelXmlData(int skill, double budget) const;
    int ReadHeroUpgaradeLevelXmlData(int slot, double budget) const;
    // Rebuild the steps and the next price and value for the current mode and gold; the first purchase is
    // always one level. What is locked or at its top level is left alone.
    void RefreshHqPreview(int row);
    void RefreshSkillPreview(int skill);
    void RefreshHeroPreview(int slot);
    // The same in UpgradeModeMax only, for what is bought, once the gold pays for more than is previewed.
    void RefreshHqMaxPreview(int row);
    void RefreshSkillMaxPreview(int skill);
    void RefreshHeroMaxPreview(int slot);
    void InitHqPlayData();
    void InitSkillPlayData();
    void InitHeroPlayData();
    bool unLockHq();
    bool unLockSkill();
    bool unLockHero();
    // The caller pays nextPrice before, and saves after.
    void upgradeHqUnit(int row);
    void upgradeSkill(int skill);
    void upgradeHeroUnit(int slot);

    // HQ units, skills and tank slots as they start (Units.cpp).
    static int getIndexHq(int id);
    void InitReadHqData();
    void InitReadSkillData();
    void InitReadHeroData();
    void InitHqData();
    void InitSkillData();
    void InitHeroData(bool keep);
    int getHeroIndex(int slot) const;
    // Whether the tank in this row of the tank table belongs to the slot's group.
    bool IsSlotTank(int slot, int row) const;
    // The table row of the tank in a slot.
    HeroReadData& TankOf(int slot) { return heroReadData[heroData[slot].tankRow]; }
    const HeroReadData& TankOf(int slot) const { return heroReadData[heroData[slot].tankRow]; }

    // Whether a passive or a lab applies now (Gates.cpp). Some passives draw a random number.
    bool ChkHeroPassive(int id, int slot);
    // The same as the battle stands, without the dice that only a shot may roll, for figures that are shown.
    bool HeroPassiveHolds(int id, int slot) const;
    bool ChkLabPassive(int lab, int unit = kNoUnit) const;

    // Combat formulas (Formulas.cpp). The critical rolls return 1 or the factor of the hit.
    double getHqAtk(int unit);
    float getHqCrt(int unit) const;
    int getHqNeedTab(int unit) const;
    int getHqNeedAutoTab(int unit) const;
    double getHeroAtk(int slot);
    float getHeroCrt(int slot);
    int getHeroInterval(int slot);
    void resetHeroInterval(int taps);
    double getSkillEffect(int skill);
    int getSkillLockInterval(int skill);
    int getSkillUseInterval(int skill) const;
    int getEnemyGen(int slot) const;
    bool getHqAuto() const;
    double GetDPT();
    double GetDPS();

    // Research labs (Labs.cpp).
    void InitReadLabData();
    void InitLabData();
    void InitLabPlayData();
    void unLockLab(int lab);
    void upgradeLabUnit(int lab);
    void rePositinLab();
    // The position of a lab among the 45 icons, names and texts.
    static int getLab_30(int lab);
    int getLab_60(int position) const;
    int ResearchedLabCount() const { return labCountHq + labCountTank + labCountNormal; }

    // Promotion (Promotion.cpp).
    void RewardLab(int count);
    void getPromotionData();
    void GoPromotion();
    bool ChkPromotionReward(int toast) const;
    void ResetPromotion();

    // Stages, enemies and the tank book (Stages.cpp).
    bool Damage(double damage);  // True when this hit destroys the enemy.
    bool nextStage();            // True when a chapter begins, or the ending.
    void returnLastStage();
    void InitReadEnemyData();
    void InitEnemyData();
    void SetChapterEnemyData();
    void SetNextEnemy(int wave, bool again);
    const std::string& getEnemyFileName(int id) const;
    void InitReadFieldData();
    void InitTankBook();
    int GetStartIndex(int nation) const;
    // A battlefield outside the table is reported to the host, and becomes that of a new game.
    void MendFieldRow();
    const FieldReadData& CurrentField() const { return fieldReadData[gameData.fieldRow]; }
    // The full hit points of the enemy on the field.
    double FullHP() const { return gameData.bossState == BossStateFight ? bossHP : enemyHP; }

    // Achievements (Achievements.cpp).
    void InitReadAchieveData();
    void InitAchieveData();
    void InitAchievePlayData();
    bool readAchieveLevelData(int kind);  // True when no tier is left.
    void upgradeAchieve(int kind);
    bool unLockAchieve();

    // The daily reward, the shop and the currencies (Economy.cpp). Every change of a balance saves.
    int chkTodayReward();
    void InitShopData();
    void addShopItem(int row);
    bool useAbleGold(double amount) const;
    bool useGold(double amount);
    void addGold(double amount);
    bool useAbleGem(int amount) const;
    bool useGem(int amount);
    void addGem(int amount);
    bool useAblePoint(int amount) const;
    bool usePoint(int amount);
    void addPoint(int amount);

    int saveVersion = 0;
    int saveSize = 0;
    OptionData optionData{};
    // While set, this is saved in place of optionData: the sleep screen's silence is not the player's choice.
    std::optional<OptionData> savedOptions;
    GameData gameData;
    double gold = 0;
    LanguageCode language{};

    std::array<HqReadData, kHqCapacity> hqReadData;
    std::array<SkillReadData, kSkillCapacity> skillReadData;
    std::array<HeroReadData, kTankCapacity> heroReadData;
    std::array<LabReadData, kLabCapacity> labReadData;
    std::array<AchieveReadData, kAchieveRowCapacity> achieveReadData;
    std::array<EnemyReadData, kEnemyCapacity> enemyReadData;
    std::array<FieldReadData, kFieldCapacity> fieldReadData;
    std::array<int, kRewardDays> dailyRewardGems{};
    // The five HQ units, then the tanks in the eight slots.
    std::array<GrowthTable, kHqCount + kSlotCount> growthRows;
    std::array<GrowthTable, kSkillCount> skillGrowthRows;

    std::array<HqData, kHqCapacity> hqData;
    std::array<SkillData, kSkillCapacity> skillData;
    std::array<HeroData, kSlotCapacity> heroData;
    std::array<LabData, kLabCapacity> labData;
    std::array<AchieveData, kAchieveKindCapacity> achieveData;
    std::array<ShopData, kShopCapacity> shopData;
    std::array<EnemyData, kEnemySlotCount> enemyData;
    std::array<TankBookEntry, kTankBookCapacity> tankBook;
    std::array<TankBookGroup, kNationCount> tankBookGroup;
    std::array<bool, kFlagBlockSize> flagBlock{};
    LabOrder labOrder{};
    PromotionResult promotionResult{};

    // The rows in use.
    int hqCount = 0;
    int skillCount = 0;
    int heroCount = 0;
    int slotCount = 0;
    int labCountHq = 0;
    int labCountTank = 0;
    int labCountNormal = 0;
    int achieveCount = 0;
    int shopCount = 0;
    int enemyCount = 0;
    int fieldCount = 0;

    // The current stage's row.
    double enemyHP = 0;
    double bossHP = 0;
    int crtRes = 0;
    double rewardGold = 0;
    double truckGold = 0;
    double bossGold = 0;

    // What a promotion would grant now.
    int promotionMedals = 0;
    int promotionLabs = 0;
    int promotionPoints = 0;

    // The state of the battle, which the battle screen writes and the formulas read.
    double curHP = 0;
    double lastHitDamage = 0;
    bool lab49Active = false;  // LabAfterAirStrikeAttack
    ShakeMode shakeMode = ShakeNone;
    float shakeX = 0;
    float shakeY = 0;
    int manualTaps = 0;  // In the current second.
    int autoTaps = 0;
    int lastSecondTaps = 0;
    float particleScale = 0;
    bool passiveFlag11010 = false;  // PassiveOpeningFire
    bool passiveFlag11020 = false;  // PassiveGoldPerHit
    bool passiveFlag17030 = false;  // PassiveAfterCritical
    bool passiveFlag17020 = false;  // PassiveAfterAirStrike
    ForcedCritState forcedCritState = ForcedCritOff;
    FrenzyState passive13030State = FrenzyOff;

private:
    void ReadTables();
    void ReadStageTable();
    void LoadOrStartProgress();
    void WriteProgressFile();
    void BeginRun();
    bool RollFrenzy();
    // The labs that have a level left which a promotion may grant.
    int GrantableLabCount() const;

    // By stage. Read once, so that a stage change costs the battle nothing.
    std::vector<StageRow> stageRows;
    // Until the progress has been loaded or begun, saving would only destroy it.
    bool hasProgress = false;
    int saveGuards = 0;
    bool savePending = false;
};
