// The battle screen: the battle, its HUD, the five tab panels and every popup. They share one object; its
// fields lie in small records, and its methods in one source file for each topic, named below.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleState.h"
#include "battle/ButtonIds.h"
#include "battle/NumberStyle.h"
#include "battle/Scroller.h"
#include "battle/Table.h"
#include "battle/TextRecord.h"
#include "battle/TextureIds.h"
#include "battle/TimerId.h"
#include "battle/Units.h"
#include "battle/panels/PanelState.h"
#include "battle/popups/Frames.h"
#include "battle/popups/PopupState.h"
#include "data/UserData.h"
#include "framework/CButton.h"
#include "framework/FadeEffect.h"
#include "framework/HLayer.h"
#include "framework/MultiTimer.h"
#include "framework/ParticleEffect.h"
#include "framework/SoundEngine.h"

class PlayTank {
public:
    using Point = engine::Point;
    using NewNotice = Table<bool, kTabCount>;  // The tabs' badges.

    // Which panel exists. It does from the tap on its tab to the end of its slide out.
    struct GamePause {
        void Set() { Off(); }
        void On(MenuTab opened) { *this = {true, opened}; }
        void Off() { *this = {}; }
        bool Shows(MenuTab which) const { return open && tab == which; }

        bool open = false;
        MenuTab tab = MenuTab::None;
    };

    // One of the two timed shop items, and all that tells it from the other.
    struct Boost {
        bool GameData::*on;
        int GameData::*row;
        std::int64_t GameData::*tick;
        ShopRow firstRow;
        TimerId timer;
        StringId message;
        MessageSlot messageSlot;

        // 0 for a row that does not sell this item.
        int DurationMs(int shopRow) const;
    };
    static const Boost kCrossFire;
    static const Boost kHqAuto;

    // Life (PlayTank.cpp). `userData` is set before Init.
    void Init(HLayer* drawOn, SoundEngine* soundEngine, FadeEffect* fadeEffect);
    void Dispose();
    void StartDataSet(bool again);
    void RestartGame();
    void StartGame() { ChangeGameStatus(GameStatus::Start); }
    void SaveOnLeave();
    // The player has quit, or a cloud copy has been loaded that this battle must not save over.
    bool IsLeaving() const { return quitting || nextScreen != ScreenId::Battle; }
    void loadMapData() {}
    void GameClear() {}
    void GameOver() {}

    // One frame (Frame.cpp).
    ScreenId Update();
    void Draw();
    void ChangeGameStatus(GameStatus status);
    // Takes a kill at once to the wave, boss or stage that it leads to.
    void SettleKill();
    void ShakeScreen();
    void RunPendingStep();
    void ShowPromotionReward();
    void RunStatusStep();

    // Touches and the back key (Input.cpp).
    void Touch(Point point, TouchPhase phase);
    void KeyBack();
    bool IsMoving() const;
    void RouteTouch(Point point, TouchPhase phase);
    bool TouchTopButtons(Point point, TouchPhase phase);
    bool TouchTabs(Point point, TouchPhase phase);
    void TouchBattlefield(Point point, TouchPhase phase);
    void TouchOpenPanel(Point point, TouchPhase phase);
    void TouchOpenBook(Point point, TouchPhase phase);
    // True, with the click, for a touch that is released on the button.
    bool Clicked(CButton& button, Point point, TouchPhase phase);

    // The sliding panel and the two scrolling lists (Motion.cpp).
    void SelectTab(MenuTab tab);
    void SlidePanelOut();
    void MovePanel();
    void MoveBook();
    void Scroll(const Scroller& scroller, bool& overscroll);
    Scroller ListScroller();
    Scroller BookScroller();
    void DragList(Point point);
    void DragBook(Point point);
    void EndDrag();

    // Loading (Content.cpp, Buttons.cpp, Texts.cpp).
    void LoadingPlayData();
    void Load_Content(int step);
    void StartBattle();
    void ViewLoading();
    void LoadBg();
    void DisposeBg();
    void LoadButtons();
    void loadStringData();
    void LoadUnitNames();
    void LoadLabNames();
    void LoadAchieveTexts();
    void LoadShopTexts();
    void LoadUiLabels();

    // Texts (Texts.cpp). Each Draw adds textOffsetY; the last three place an edge of the text on the point.
    void SetPlayString(PlayText slot, StringId id);
    static engine::Bytes getImageTextData(std::string_view text, const TextImageStyle& style);
    TextImage RenderText(std::string_view text, const TextImageStyle& style);
    TextImage RenderText(StringId id, const TextImageStyle& style);
    void RenderSlot(TextRecord& slot, std::string_view text, const TextImageStyle& style);
    void DrawText(const TextImage& text, Point centre, int opacity = engine::kOpaque);
    void DrawTextRightOf(const TextImage& text, Point left, int opacity = engine::kOpaque);
    void DrawTextLeftOf(const TextImage& text, Point right);
    void DrawTextBelow(const TextImage& text, Point top);

    // Numbers from digit sprites (Numbers.cpp).
    void DrawNumber(int value, Point point, const NumberStyle& style = {});
    void DrawDoubleNumber(double value, Point point, const NumberStyle& style = {});
    void DrawTimeNumber(TimeNumberMode mode, int hours, int minutes, int seconds, Point point, float k = 1);
    void DrawTimeLeft(TimeNumberMode mode, TimerId timer, Point point, float k = 1);
    void DrawGlyph(AnyIndex glyph, Point point, const NumberStyle& style = {});
    // These two leave the text in PlayText::Number.
    const std::string& DrawDoubleNumberText(double value);
    const std::string& DrawNumberText(int value);
    static char GetChracterAlphabet(int power);

    // Timers (Timers.cpp), and what they were at when the game was left (Restore.cpp).
    void StartTimer(TimerId id, float ms);
    void StopTimer(TimerId id);
    void StopAllTimer();
    void RunTimer();
    void OnTimerEnd(TimerId id);
    bool OnUnitTimerEnd(TimerId id);
    void CountTapRate();
    void ChkLoginTime();
    void ChkTodayTime();
    void ChkAdVideoTime();
    void ChkCrossFireTime();
    void ChkHqAutoTime();
    void ChkSkillTime();
    // What is left of a boost; one that has run out is ended, and 0 is left.
    int RestoreBoost(const Boost& boost);

    // Taps and the HQ's guns (HqFire.cpp).
    void TouchTap(bool automatic, Point point);
    void ChkHqAtk(bool automatic);
    void ChargeHqUnit(int index, bool automatic);
    void FireHqUnit(int index);
    void FlashHqGun(int index, int side);
    void FireSecondShot(int index);
    void LandHqShell(int index);
    void HqDamage(int index);
    void BurstBarrage(int blast);

    // The tanks' guns (TankFire.cpp).
    void StartHeroAttack();
    void FireTank(int slot);
    void LandTankShell(int slot);
    void TriggerCriticalPassives(int slot);
    void ReloadTank(int slot);

    // Hits and kills (Damage.cpp).
    EnemyData& Enemy();
    Point EnemyPoint(float below = 0);
    void AimAtEnemy(float& hitX, float& hitY);
    void KickEnemy(float kick);
    // Shows the hit in lastHitDamage, after multiplying it by a critical factor above 1.
    void ShowHit(float critical);
    bool ChkDamage(double damage);
    void DestroyEnemy();
    int PayKill();
    void PayKillReward();
    void GrantFreeLevel();
    void StartParticle(ParticleId id, Point point, float size = 1);
    void StartShake(ShakeMode mode);

    // Skills and the timed shop items (Skills.cpp).
    void UseSkill(int skill);
    void GiftSkill(int skill);
    void StartSkill(int skill);
    void EndSkill(int skill);
    void CoolSkill(int skill);
    void ReadySkill(int skill);
    void ViewAirStrike();
    void LandAirStrike();
    float BomberStartY() const { return at.Bottom(0, 1537).y; }
    void RunCrossFire(int ms);
    void RunHqAuto(int ms);
    void EndBoost(const Boost& boost);
    Point HqPoint(float below) const;

    // Waves, bosses, stages and chapters (Stages.cpp).
    void GoNextWave();
    void ReportBossKill();
    void CallBossBattle();
    void StartBossClock();
    void Retreat();
    void LoseBoss();
    void ChagneStage();
    void ChangeChapter();
    void ReplayLastStage();
    void StartChapterData(bool again);
    void NextChapterData(ChapterStep step);
    void StartChapterTimers();
    void SetStageMonster();
    void PlayFieldMusic();
    void SetPromotion();
    void ChkUnLock();
    void ChkAchievement(AchieveKind kind);
    void Announce(StringId message, MenuTab tab);
    void InitBossCut();
    void ViewBossCut();

    // Currencies and rewards (Rewards.cpp).
    bool UseGold(double amount) { return userData->useGold(amount); }
    bool UseGem(int amount) { return userData->useGem(amount); }
    bool UsePoint(int amount) { return userData->usePoint(amount); }
    void AddGold(double amount, GoldKind kind);
    // Gold that has been multiplied already.
    void CreditGold(double amount);
    void AddGem(int amount);
    void AddPoint(int amount) { userData->addPoint(amount); }
    double MultiplyGold(double amount, GoldKind kind);
    double LabFactor(LabIndex lab) const;
    void CountUpGains();
    // The balances without what is still being counted up.
    double ShownGold() const;
    int ShownGems() const;
    double GetLonginReward(std::uint32_t seconds) const;
    bool ClaimDailyReward();
    void ShowReward(RewardKind kind);
    void StartVideo(GiftKind purpose, int category = 0, double gold = 0);
    void UpdateVideo();
    void PayVideo();

    // The airship, its box and the fly-by (Supply.cpp).
    void StartGiftBox();
    void LaunchAirship();
    void ViewAirship();
    void DropBox();
    void ViewFallingBox();
    void SetGiftBoxReward();
    void GetGiftBoxReward() { GetGiftBoxReward(supply.giftKind, supply.giftGold); }
    void GetGiftBoxReward(GiftKind kind, double gold);
    void GiftShopItem(ShopRow row, StringId message);
    void ArmFlyby();
    void LaunchFlyby();
    void ViewFlyby();

    // The battlefield and the HUD (Hud.cpp).
    void ViewBg();
    void ViewEffectUnder() {}
    void ViewPlay();
    void ViewEffectOver();
    void ViewUi();
    void ViewTopBar();
    void ViewBossClock();
    void ViewBottomBar();
    void ViewSkillButton(int skill);
    void ViewMenuButton();
    void drawNewNotice(Point point);
    void MeasureEnemy(Gauge& gauge) const;
    // Draws the left part of a bar, `shownWidth` long, from its left end.
    void DrawBar(Ui picture, const Gauge& gauge, Point left);
    // The scale of a currency's icon, which throbs while its balance counts up.
    float Throb(bool counting) const;
    void DrawShownGold(Point point, const NumberStyle& style);
    void DrawWave(Point slash);
    void InitGaugeData();
    void InitNumberData();
    void SetDamageNumber(double damage, bool critical);
    void ViewDamageNumber();

    // The messages under the top bar (Messages.cpp).
    void SetInstanceMessage(StringId id);
    void ViewInstanceMessage();
    void DeleteInstanceMessage(AnyIndex slot);
    int TakeMessageSlot(StringId id);
    void DrawMessage(const InstantMessage& message, Point centre);

    // The open tab panel and its list (panels/Panel.cpp). Its Touch methods are true when they used the
    // touch.
    void SetPause(MenuTab tab);
    void InitPause();
    void DisposePause();
    void ViewPause();
    bool TouchPause(Point point, TouchPhase phase);
    void ChkStateMenuList();
    void StartMenuList();
    void AddMenuRow(int itemId, const engine::TexturePtr& icon, Ui actionTexture);
    void DisposeMenuList() { menuRows.clear(); }
    void ResetList();
    void GlideToRow(int position);
    RowTap TouchRows(Point point, TouchPhase phase);

    // The panels' headers (panels/Header.cpp).
    // From the middle of the panel's top edge, wherever it has slid to.
    Point PanelPoint(float dx, float dy) const;
    void ViewBalance(Ui currency);
    void ViewSlidingButton(MainButton button);
    void ViewHeaderButton(MainButton button, PlayText caption);

    // How many levels a purchase buys (panels/Multiplier.cpp).
    bool TouchMultiplier(Point point, TouchPhase phase);
    void ViewXvalue();
    void ChkHqMenuUpgrade();
    void ChkHeroMenuUpgrade();
    void ChkHeroMenuUpgradeUnit(int slot);
    void ChkHqMenuMaxUpgrade();
    void ChkHeroMenuMaxUpgrade();

    // The HQ's units and skills, and the promotion (panels/HqTab.cpp).
    void InitHqPause();
    void DisposeHqPause() {}
    void ChkHqMenuList();
    void ViewHqMenuList();
    void ViewHqPause();
    bool TouchHqPause(Point point, TouchPhase phase);
    void HqMenuUpgrade(int row);
    void SetHqMenuListString(int row);
    // The skill's text of the run that starts at `first`, with the effect filled in.
    std::string SkillText(StringId first, int skill, int effect);
    // Tells the factor on all attack, once so many more medals have been won.
    std::string MedalBonusText(int moreMedals);

    // The tank slots (panels/TankTab.cpp).
    void InitTankPause();
    void DisposeTankPause() {}
    void ChkHeroMenuList();
    void ViewHeroMenuList();
    void ViewTankPause();
    bool TouchTankPause(Point point, TouchPhase phase);
    void HeroMenuUpgrade(int slot);
    void SetHeroMenuListString(int slot);

    // The labs (panels/LabTab.cpp).
    void InitLabPause();
    void DisposeLabPause() {}
    void ChkLabMenuList();
    void ViewLabMenuList();
    void ViewLabPause();
    bool TouchLabPause(Point point, TouchPhase phase);
    void SetLabMenuListString(int row);
    void SetLabString(bool renew, int lab);
    std::string LabEffectText(int lab, float value);

    // The achievements, and what the game services are told of them (panels/AchieveTab.cpp).
    void InitAchivePause();
    void DisposeAchivePause() {}
    void ChkAchieveMenuList();
    void ViewAchieveMenuList();
    void ViewAchivePause();
    bool TouchAchivePause(Point point, TouchPhase phase);
    void SetAchieveMenuListString(int kind);
    void SetAchieveString(bool renew, int kind);
    // Pays nothing for a tier that has not been earned.
    void RewardAchieve(int kind, int multiplier);
    void ReportAchieve(int kind);
    void ReportAchieve2(int kind);
    // False for a player who is signed out. They are asked to sign in, and tap the button again afterwards.
    static bool RequireSignIn();

    // The shop (panels/ShopTab.cpp).
    void InitShopPause();
    void DisposeShopPause() {}
    void ChkShopMenuList();
    void ViewShopMenuList();
    void ViewShopPause();
    bool TouchShopPause(Point point, TouchPhase phase);
    void SetShopMenuListString(int row);
    // Glides the open shop list to the row that sells this slot's lock.
    void ShowTankLock(int slot);
    // Pays the row's gems and grants what it sells; nothing happens when they do not suffice.
    void BuyShopItem(int row);

    // The popups (popups/). Popup.cpp opens, closes and dispatches them. A popup that opens over another
    // closes that one first.
    void InitPopup(PopupId id);
    // Answers a tap on a row with the click, and the popup about that row's item.
    void OpenItemPopup(PopupId id, int item);
    void DisposePopup();
    void ViewPopup();
    void TouchPopup(Point point, TouchPhase phase);
    void KeyBackPopup();

    // What all popups are made of (Frames.cpp).
    void SetPopupString(AnyIndex slot, StringId id);
    void SetPopupStringImage(AnyIndex slot, const TextImageStyle& style);
    void WritePopupText(AnyIndex slot, StringId id, const TextImageStyle& style);
    void WritePopupText(AnyIndex slot, std::string_view text, const TextImageStyle& style);
    void EnablePopupButtons(PopupButton first, int count = 1);
    void DrawPopupButton(PopupButton button, AnyIndex captionSlot);
    // Fills the window from the top down with a picture that is `height` design units high.
    void DrawBackdrop(const engine::TexturePtr& tile, int height, int opacity = engine::kOpaque);
    void DrawBlackBackdrop(int opacity = engine::kOpaque);
    void OpenDialog(StringId message, StringId left, StringId right, DialogStyle style = {});
    void DrawDialogPlate();
    void DrawDialog(AnyIndex messageSlot);
    void ViewDialog();
    void OpenToast();
    // True in the frame in which the toast has left and closed.
    bool MoveToast();
    void DrawToast(const engine::TexturePtr& icon, float iconScale = 1);
    Point ToastLine(float y) const;
    void TouchToast(TouchPhase phase);
    void DismissToast();
    bool ClickedAnywhere(TouchPhase phase);

    // Questions (Dialogs.cpp, Cloud.cpp).
    void InitExitPopup();
    void ViewExitPopup();
    void TouchExitPopup(Point point, TouchPhase phase);
    void Quit();
    void InitSupplyPopup();
    void ViewSupplyPopup();
    void TouchSupplyPopup(Point point, TouchPhase phase);
    void InitShopPopup();
    void ViewShopPopup();
    void TouchShopPopup(Point point, TouchPhase phase);
    void InitAchievePopup();
    void ViewAchievePopup();
    void TouchAchievePopup(Point point, TouchPhase phase);
    void AskCloud(CloudState question);
    void InitCloudPopup();
    void ViewCloudPopup();
    void TouchCloudPopup(Point point, TouchPhase phase);

    // Toasts.cpp.
    void InitRewardPopup();
    void ViewRewardPopup();
    void TouchRewardPopup(Point point, TouchPhase phase);
    void InitPromotionRewardPopup();
    void ViewPromotionRewardPopup();
    void TouchPromotionRewardPopup(Point point, TouchPhase phase);

    // The chapter card and the ending (Interludes.cpp).
    void InitStartChapterPopup();
    void ViewStartChapterPopup();
    void TouchStartChapterPopup(Point point, TouchPhase phase);
    void InitEndingPopup();
    void ViewEndingPopup();
    void TouchEndingPopup(Point point, TouchPhase phase);
    void FadeOutEnding();

    // InfoPanels.cpp.
    void InitHqInfoPopup();
    void ViewHqInfoPopup();
    void TouchHqInfoPopup(Point point, TouchPhase phase);
    void InitSkillInfoPopup();
    void ViewSkillInfoPopup();
    void TouchSkillInfoPopup(Point point, TouchPhase phase);
    void InitPromotionInfoPopup();
    void ViewPromotionInfoPopup();
    void TouchPromotionInfoPopup(Point point, TouchPhase phase);
    void InitHeroInfoPopup();
    void ViewHeroInfoPopup();
    void TouchHeroInfoPopup(Point point, TouchPhase phase);
    void InitLabInfoPopup();
    void ViewLabInfoPopup();
    void TouchLabInfoPopup(Point point, TouchPhase phase);

    // TankBook.cpp. A touch that the book has no use for is left to the drag.
    void InitTankBookPopup();
    void ViewTankBookPopup();
    bool TouchTankBookPopup(Point point, TouchPhase phase);
    void InitTankBookInfoPage();
    void CloseTankBookInfoPage();
    void ResetBookList();

    // Tutorial.cpp.
    void InitTutorialPopup();
    void ViewTutorialPopup();
    void TouchTutorialPopup(Point point, TouchPhase phase);
    void nextTutorialPopup();

    // Promotion.cpp.
    void InitPromotionPopup();
    void ViewPromotionPopup();
    void TouchPromotionPopup(Point point, TouchPhase phase);
    void KeyBackPromotion();

    // The options and the sleep screen (Options.cpp).
    void InitOptionPopup();
    void ViewOptionPopup();
    void TouchOptionPopup(Point point, TouchPhase phase);
    void InitBlackOutPopup();
    void ViewBlackOutPopup();
    void TouchBlackOutPopup(Point point, TouchPhase phase);
    void CloseBlackOut();

    // Borrowed from State.
    UserData* userData = nullptr;
    HLayer* layer = nullptr;
    SoundEngine* sound = nullptr;
    FadeEffect* fade = nullptr;

    Layout at;
    float textOffsetY = 3;  // The host's texts sit a little high in their pictures.
    ScreenId nextScreen = ScreenId::Battle;
    bool quitting = false;
    // The player is quitting or the window closing: a popup opened now would never be seen.
    bool leaving = false;
    bool loading = true;
    int loadStep = 0;                                      // The LoadStep that comes next.
    int aux0 = 0, aux1 = 0, aux2 = 0, aux3 = 0, aux4 = 0;  // Reserved.

    TextureList BgTextures;
    TextureList UiTextures;
    TextureList ResultMapTextures;
    TextureList PopupTextures;
    TextureList AttribIcons;  // The flags by NationId, the grounds, then the passives by PassiveIconKind.
    TextureList HqIcons;
    TextureList TankIcons;
    TextureList LabIcons;
    TextureList AchieveIcons;
    TextureList ShopIcons;
    TextureList bookTankImage;
    TextureList DamageDigits;
    TextureList Number24Digits;
    TextureList Number30Digits;
    TextureList Number34Digits;

    TextImageGroup HqLabelImages;  // As HqIcons.
    TextImageGroup TankNameImages;
    TextImageGroup LabNameImages;
    TextImageGroup AchieveTextImages;  // The names, then the descriptions.
    TextImageGroup ShopTextImages;     // Likewise.
    TextImageGroup UiLabelImages;
    Table<TextRecord, PlayText::Count> PlayString{};
    Table<TextRecord, kPopupSlotCount> PopupString{};
    Table<TextRecord, MenuText::Count> MenuString{};

    Table<CButton, MainButton::Count> MainButtons{};
    Table<CButton, PopupButton::Count> PopupButtons{};
    Table<CButton, kBookColumns * kBookRows> BookButtons{};

    ParticleEffect particles;
    MultiTimer timers;
    HeadQuarters hq;
    Hero hero;
    Monster monster;

    GameStatus gameStatus = GameStatus::Start;
    int statusFrame = -1;  // Since the status changed; also the clock of all that blinks and throbs.
    PendingStep pendingStep = PendingStep::None;
    double offlineGold = 0;
    float lastCrit = 1;
    bool enemySmoke = false;
    bool bossCallFlag = false;
    bool promotionNotice = false;
    bool signInAsked = false;
    bool interstitialLoaded = false;
    NewNotice newNotice{};

    KillReward killReward;
    GainCounter gain;
    Table<Gauge, GaugeId::Count> gauges{};
    Table<DamageNumber, DamageNumber::kSlots> damageNumbers{};
    Table<InstantMessage, MessageSlot::Count> messages{};
    float messageScroll = 0;  // Lifts the stack, in design units, while its top line leaves.
    int oldestMessage = 0;
    SupplyDrop supply;
    Flyby flyby;
    AirStrike strike;
    Barrage barrage;
    // Whether the shell that a cannon has in flight has dealt its damage, which it does once: as it is fired
    // while the HQ fires by itself, and otherwise as it lands.
    std::array<bool, kHqCount> shellHit{};
    BossCutIn cutIn;
    RewardedVideo video;

    GamePause gamePause;
    PanelState panel;
    MenuListScroll list;
    ListDrag drag;
    std::vector<MenuRow> menuRows;

    PopupState popup;
    BookListScroll book;
    BlackOutState blackOut;
};
