// The battle screen's pictures, each by its place in its group. Content.cpp has the files, in the same order.
#pragma once

enum class Ui {
    TopPanel,
    HpGauge,
    TimeGauge,
    MessageStripSkill,
    OptionButton,
    RewardButton,
    HqDamageIcon,
    TankDamageIcon,
    BottomPanel,
    SkillButton0,  // One for each of the three skills.
    SkillButton1,
    SkillButton2,
    SkillTimePlate,
    Gold,
    Gem,
    ResearchPoint,
    PanelHeader,
    BlackPanel,
    RowSlot,
    RowSlotLocked,
    ProgressBar,
    PanelCloseButton,
    MultiplierButton,
    BlueButton,
    GreenButton,
    OrangeButton,
    ConfirmButton,
    CancelButton,
    CompleteButton,
    DisabledButton,
    HeaderButton,
    Airship,
    Bomber,
    Propeller0,  // Three frames.
    Propeller1,
    Propeller2,
    HqTab,
    TankTab,
    LabTab,
    AchieveTab,
    ShopTab,
    HqTabSelected,
    TankTabSelected,
    LabTabSelected,
    AchieveTabSelected,
    ShopTabSelected,
    BossCallButton,
    RetreatButton,
    SupplyBox,
    SupplyBoxLanded,
    Lock,
    SkillButtonDisabled0,
    SkillButtonDisabled1,
    SkillButtonDisabled2,
    RowMargin,
    UpgradeFlash,
    AchieveFlash,
    ShopFlash,
    MessageStripReward,
    MessageStripUpgrade,
    NewBadge,
    HqAutoGlow,
    Fighter,
    Count
};

enum class PopupTexture {
    Dialog,
    CloseButton,
    OptionCloseButton,
    BookBackButton,
    Toast,
    VideoLink,
    RewardGems,
    RewardGold,
    BookTitleBar,
    BookBanner,
    BookSeparator,
    BookSlot,
    BookPageTitleBar,
    InfoPanel,
    InfoMarker,
    WhiteTile,
    BookPageBackdrop,
    PromotionDone,
    GreyTile,
    OptionTitleBar,
    OptionSubBar,
    OptionBackdrop,
    MusicButton,
    EffectsButton,
    SwitchOn,
    SwitchOff,
    CloudSaveButton,
    CloudLoadButton,
    PromotionSlot,
    SupplyAirship,
    BookBackdrop,
    BookPagePanel,
    BookCloseButton,
    BookUnknownTank,
    Tutorial0,  // One for each of the three pages.
    Tutorial1,
    Tutorial2,
    PushButton,
    SparePlate,
    SpareSmallPlate,
    SpareWidePlate,
    BossBanner,
    KeyArt,
    LoadingCellEmpty,
    LoadingCellFull,
    LoadingFooter,
    SleepButton,
    MailButton,
    SocialButton,
    ReviewButton,
    SleepPanel,
    SleepHpGauge,
    LoadingCaption,  // The last two are texts, not files.
    LoadingFooterCaption,
    Count
};

// The maps before it go by GroundType.
enum class ResultMap { Ending = 7 };

// The five unit icons come first.
enum class HqIcon { Unit0 = 0, Skill0 = 5, Promotion = 8 };

enum class ShopIcon { Video, GoldPack, CrossFire, HqAutoShort, HqAutoLong };

// In every digit font 0 to 9 are the digits themselves.
enum class Glyph {
    Seconds = 10,  // Number24Digits only.
    LetterA = 10,
    Point = 36,
    Slash = 37,  // These three: Number30Digits only.
    Plus = 38,
    Colon = 39,
    FirstCritical = 37,  // DamageDigits: where the critical half starts.
};

// UiLabelImages: the captions that the panels' rows share.
enum class UiLabel {
    Buy,
    Upgrade,
    UnlockStage,
    MaxLevel,
    Claim,
    Complete,
    Use,
    NeedGems,
    Unlock,
    Promote,
    Level,
    Attack,
    WatchVideo,
    TankLockDescription,
    Promotion,
    SkillDescription0,
    SkillDescription1,
    SkillDescription2,
    NeedGold,
    NeedPoints,
    Count
};
