// Names for the rows and states of the game data. They are plain enums, so that they index the tables.
#pragma once

enum UpgradeMode : int { UpgradeModeOne, UpgradeModeTen, UpgradeModeHundred, UpgradeModeMax };

enum BossState : int { BossStateWaves, BossStateFight, BossStateFailed };

// An empty enemy slot counts as a boss of weight 0.
enum EnemyKind : int { EnemyKindBoss, EnemyKindNormal, EnemyKindSpecial };

enum HqUnit : int { HqMachineGuns, HqLightCannons, HqMediumCannons, HqHeavyCannons, HqGiantCannon };

enum SkillIndex : int { SkillAttackBoost, SkillGoldRush, SkillAirStrike };

enum SkillState : int { SkillStateReady, SkillStateInUse, SkillStateCooling };

enum ShopCurrency : int { ShopCurrencyVideo, ShopCurrencyGem, ShopCurrencyOther };

enum ShopItemStatus : int { ShopItemNotOwned, ShopItemOwned, ShopItemRunning, ShopItemLocked };

enum ShopRow : int {
    ShopRowVideo,
    ShopRowGoldPack,
    ShopRowCrossFire2Min,
    ShopRowCrossFire10Min,
    ShopRowCrossFire1Hour,
    ShopRowCrossFire12Hours,
    ShopRowHqAuto2Min,
    ShopRowHqAuto10Min,
    ShopRowHqAuto1Hour,
    ShopRowHqAuto12Hours,
    ShopRowFirstGemPack,
    ShopRowLastGemPack = 14,
    ShopRowFirstTankLock,  // One row for each tank slot.
    ShopRowLastTankLock = 22,
};

enum AchieveKind : int {
    AchieveStageClear,
    AchieveHqAttack,
    AchieveGetBox,
    AchieveGetPassive,
    AchievePromotion,
    AchieveSkill1,
    AchieveSkill2,
    AchieveSkill3,
    AchieveTotalKill,
    AchieveBossKill,
};

enum AchieveReward : int { AchieveRewardOther, AchieveRewardGem };

enum NationId : int {
    NationUssr,
    NationChina,
    NationEgypt,
    NationFinland,
    NationFrance,
    NationBritain,
    NationGermany,
    NationJapan,
    NationKorea,
    NationLibya,
    NationPhilippines,
    NationPoland,
    NationTaipei,
    NationUsa,
};

enum GroundType : int {
    GroundGrass1,
    GroundGrass2,
    GroundSand,
    GroundSnow,
    GroundSoil1,
    GroundSoil2,
    GroundTown,
};

// The values are positions among the attribute icons.
enum PassiveIconKind : int {
    PassiveIconNone = 0,
    PassiveIconAtkUp = 21,
    PassiveIconCrtUp,
    PassiveIconGoldUp,
    PassiveIconIntvalUp,
    PassiveIconSplyUp,
};

// A tank's id is also the id of its passive; id / 1000 - 11 is the slot that can hold the tank.
enum TankPassive : int {
    PassiveOpeningFire = 11010,     // Panzer I
    PassiveGoldPerHit = 11020,      // Vickers Mk VI
    PassiveFreeLevel = 11030,       // T-37A
    PassiveFreshEnemy = 12010,      // Renault FT
    PassiveTapCritical = 12020,     // M3 Stuart
    PassiveSkillCooldown = 12030,   // Panzer II
    PassiveThirdShot = 13010,       // BT-7
    PassiveSovietHunter = 13020,    // Panzer III
    PassiveFrenzy = 13030,          // Somua S35
    PassiveAirStrike = 14010,       // Crusader
    PassiveIdleAttack = 14020,      // StuG III
    PassiveHitPointShare = 14030,   // M4 Sherman
    PassiveFirstShot = 15010,       // M18 Hellcat
    PassiveChainCritical = 15020,   // Panzer IV
    PassiveTapBoost = 15030,        // T-34
    PassiveGoldPerShot = 16010,     // Char B1 bis
    PassiveGermanHunter = 16020,    // Churchill
    PassiveFirstCritical = 16030,   // Panther
    PassiveAimedFire = 17010,       // IS-2
    PassiveAfterAirStrike = 17020,  // M26 Pershing
    PassiveAfterCritical = 17030,   // Tiger I
    PassiveHeavyCritical = 18010,   // Centurion
    PassiveCrushingShot = 18020,    // KV-2
    PassiveLuckyShot = 18030,       // Maus
};

// Three groups of 20 indexes: HQ labs, tank labs and general labs.
enum LabIndex : int {
    LabGiantCannonTaps = 0,
    LabHeavyCannonTaps,
    LabGiantCannonAttack,
    LabMediumCannonTaps,
    LabMediumCannonCritical,
    LabMediumCannonAttack,
    LabLightCannonTaps,
    LabLightCannonCritical,
    LabMachineGunCritical,
    LabMachineGunAttack,
    LabGiantCannonSoilCritical,
    LabLightCannonSnowAttack,
    LabHeavyCannonSandCritical,
    LabMachineGunSandCritical,
    LabLightCannonGrassCritical,

    LabTankInterval = 20,
    LabCrusaderAttack,
    LabHeavySlotsAttack,
    LabRearSlotsCritical,
    LabCharAndPershingCritical,
    LabUsInterval,
    LabFirstSlotPower,
    LabMediumSlotsAttack,
    LabTankAttack,
    LabTankSoilCritical,
    LabTankSnowInterval,
    LabBritishSandCritical,
    LabUsTownAttack,
    LabSovietSnowAttack,

    LabAllAttack = 40,
    LabTruckChance,
    LabKillGold,
    LabAttackBoostEffect,
    LabAirStrikeCooldown,
    LabAttackBoostCooldown,
    LabAirStrikeDamage,
    LabTruckGold,
    LabGoldRushEffect,
    LabAfterAirStrikeAttack,
    LabAttackBoostInterval,
    LabGrassCritical,
    LabSoilGold,
    LabSnowCritical,
    LabAttackBoostGrassCritical,
    LabTownCritical,
};

enum LabEffectType : int { LabEffectPlain, LabEffectMinus, LabEffectMultiple };

// The entries of a promotion's result that follow its five labs.
enum PromotionEntry : int { PromotionEntryMedals = 5, PromotionEntryPoints, PromotionEntryCount };

enum ShakeMode : int { ShakeNone, ShakeVertical, ShakeHorizontal };

enum ForcedCritState : int { ForcedCritOff, ForcedCritArmed, ForcedCritUsed };

// A frenzy has begun until the battle starts its countdown; from then on it is running.
enum FrenzyState : int { FrenzyOff, FrenzyBegun, FrenzyRunning, FrenzyJammed };

// The attribute names that the tables share.
enum XmlKey : int {
    XmlKeyIndex,
    XmlKeyFile,
    XmlKeyAtkType,
    XmlKeyAtkTapMax,
    XmlKeyAtkTapMin,
    XmlKeyUnlock,
    XmlKeyLevel,
    XmlKeyMaxInterval,
    XmlKeyMinInterval,
    XmlKeyGen = 10,
    XmlKeyNation,
    XmlKeyFieldType,
    XmlKeyStage,
    XmlKeyEnemyHp,
    XmlKeyBossHp,
    XmlKeyCrtRes,
    XmlKeyRewardGold,
    XmlKeyExponent,
};

enum class SaveTarget { File = 0, Cloud = 1 };
