#pragma once

// The entries of the text files; the texts themselves are in assets/texts/. A run of entries that the code
// indexes is named by its first entry only. The gaps between the numbers are unused entries.
enum class StringId : int {
    // Story, logo and loading screen.
    OpeningPage1 = 0,
    OpeningPage2 = 1,
    Ending = 2,
    GameTitle = 16,
    GameSubtitle = 17,
    LoadingFooter = 95,
    Loading = 100,

    // Tutorial pages.
    TutorialGold = 3,
    TutorialLevelsPerTap = 4,
    TutorialUpgrade = 5,
    TutorialHqText = 6,
    TutorialAttack = 7,
    TutorialLevel = 8,
    TutorialPassive = 9,
    TutorialTankText = 10,
    TutorialTankBook = 11,
    TutorialResearchPoints = 12,
    TutorialLabEffect = 13,
    TutorialLabGroups = 14,
    TutorialLabText = 15,
    TutorialClose = 18,
    TabHq = 31,
    TabTank = 42,
    TabLab = 52,
    TabAchievement = 57,
    TabShop = 61,

    // Words that stand beside a figure.
    Stage = 19,  // after the number
    Level = 21,
    Attack = 23,
    Gems = 24,  // after the amount
    Gold = 25,  // after the amount

    // Button captions.
    Upgrade = 27,
    MaxLevel = 28,
    Claim = 29,
    AchievementComplete = 30,
    Cancel = 41,
    Buy = 51,
    UseItem = 64,
    NotEnoughGems = 65,
    NotEnoughGold = 66,
    NotEnoughResearchPoints = 67,
    ReleaseLock = 68,
    TakeReward = 77,
    WatchVideo = 78,
    Quit = 85,
    Ok = 94,

    // Buttons in the panels' headers.
    TankBook = 44,
    LabGroupHq = 54,
    LabGroupTank = 55,
    LabGroupGeneral = 56,
    ServiceAchievements = 58,
    Leaderboard = 106,
    ShopGroupBoosts = 96,
    ShopGroupMiddle = 97,  // never shown
    ShopGroupLocks = 98,

    // Info cards and the tank book.
    HqInfoTitle = 32,
    InfoCurrent = 33,
    InfoNext = 34,
    SkillInfoTitle = 35,
    TankInfoTitle = 43,
    TankDetailsTitle = 45,
    NameLabel = 46,
    NationLabel = 47,
    WeightLabel = 48,
    MainGunLabel = 49,
    TopSpeedLabel = 50,
    LabInfoTitle = 53,
    LabListEmpty = 99,

    // Dialogs and toasts.
    AchievementQuestion = 60,
    ShopQuestion = 63,
    CloudSaveQuestion = 73,
    CloudLoadQuestion = 74,
    DailyRewardDay = 79,  // %d: the day
    DailyRewardWait = 81,
    OfflineReport = 82,
    OfflineGold = 83,
    ExitQuestion = 84,
    CloudSaved = 90,
    CloudSaveFailed = 91,
    CloudLoadFailed = 92,

    // Options.
    OptionTitle = 70,
    OptionMusic = 71,
    OptionSound = 72,
    CloudSave = 75,
    CloudLoad = 76,
    OptionNotifications = 105,
    OptionMail = 107,
    OptionCommunity = 108,
    OptionSleep = 109,
    OptionReview = 110,

    // Notifications.
    NotificationGold0 = 101,  // three wordings; %s: the gold
    NotificationReturn = 104,

    // The five HQ units run backward: unit n is the entry of unit 0 minus n.
    HqUnitName0 = 115,
    HqUnitDescription0 = 120,  // %d: taps per shot

    // The three skills: attack boost (%d), gold rush (%.1f) and air strike (%d).
    SkillName0 = 121,
    SkillDescription0 = 124,
    SkillValue0 = 127,

    // Promotion.
    Promotion = 36,
    PromotionMedals = 130,
    PromotionResearchPoints = 131,
    PromotionLabs = 132,
    PromotionTankHint = 133,
    PromotionWarning = 134,
    PromotionConfirm = 135,
    PromotionCancel = 136,
    MedalBonus = 140,  // %.1f: the factor on all attack
    PromotionInfoTitle = 141,
    PromotionDescription = 142,

    // Nations, which are not in the order of their ids.
    NationTaipei = 143,
    NationGermany = 144,
    NationLibya = 145,
    NationUsa = 146,
    NationSovietUnion = 147,
    NationBritain = 148,
    NationEgypt = 149,
    NationJapan = 151,
    NationChina = 152,
    NationPoland = 153,
    NationFrance = 154,
    NationFinland = 155,
    NationPhilippines = 156,
    NationKorea = 157,

    BattlefieldName0 = 158,  // 16, by table row

    // The 24 tanks, by table row.
    TankName0 = 174,
    PassiveName0 = 198,
    PassiveText0 = 222,
    TankWeight0 = 246,
    TankMainGun0 = 270,
    TankTopSpeed0 = 294,
    TankDescription0 = 318,

    // Enemy names run backward from the first enemy of chapter 0, four to a chapter, and step over the gold
    // truck between chapters 18 and 19. They end at 342 with the four bosses of chapter 19.
    EnemyName0 = 426,
    GoldTruckName = 350,

    // The 45 labs without gaps: 15 HQ labs (0-14), 14 tank labs (20-33) and 16 general labs (40-55).
    LabName0 = 427,
    LabEffect0 = 472,
    LabDescription0 = 517,

    // The 10 achievements, in pairs: achievement n is 2n further on.
    AchievementName0 = 562,
    AchievementGoal0 = 563,

    // Shop rows 0-9 (video, gold pack, four cross-fires, four HQ autos), in pairs: row n is 2n further on.
    ShopName0 = 582,
    ShopDescription0 = 583,
    GoldPackDescription = 585,  // %s: the gold
    ShopFiller0 = 605,          // five, three apart; never shown
    TankLockName0 = 618,        // 8, by slot
    TankLockDescription = 69,
    ShopLastFiller = 626,  // never shown

    // Messages at the top of the screen.
    MessageAttackBoostRunning = 627,
    MessageGoldRushRunning = 628,
    MessageAirStrike = 629,
    MessageCrossFireFound = 630,
    MessageCrossFireRunning = 631,
    MessageHqAutoFound = 632,
    MessageHqAutoRunning = 633,
    MessageHqUnitAvailable = 634,
    MessageAchievementReached = 635,
    MessageAchievementClaimed = 636,
    MessageDailyReward = 638,
    MessageOfflineGold = 639,
    MessageSupplyReward = 640,
    MessageSupplyGold = 642,
    MessageTankAvailable = 643,
    MessageSkillAvailable = 644,
    MessagePromotionMedals = 645,
    MessagePromotionResearchPoints = 646,
    MessagePromotionLab = 647,
    MessagePromotionOpen = 648,
    MessageHqUnitBuilt = 650,
    MessageHqUnitUpgraded = 651,
    MessageTankJoined = 652,
    MessageTankUpgraded = 653,
    MessageTankLocked = 654,
    MessageTankUnlocked = 655,
    MessageSkillUpgraded = 657,
    MessageResearchDone = 658,
};

inline constexpr int kStringCount = 659;

// Steps along a run, as in `StringId::TankName0 + row`.
constexpr StringId operator+(StringId first, int steps) {
    return static_cast<StringId>(static_cast<int>(first) + steps);
}

constexpr StringId operator-(StringId first, int steps) {
    return first + -steps;
}
