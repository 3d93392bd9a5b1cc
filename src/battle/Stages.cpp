/*
 * Carries the battle from enemy to enemy, stage to stage and chapter to chapter. GoNextWave counts
 * the waves up to the boss, ChagneStage pays for a beaten boss and moves on a stage, and
 * ChangeChapter takes over when that opens a new chapter. LoseBoss goes back to wave 1. These
 * paths meet in SetStageMonster, which reads the wave from the saved game, brings in the enemy and
 * saves, so wave and bossState have to be set before it is called.
 */
#include <algorithm>

#include "battle/PlayTank.h"
#include "battle/TextFormat.h"
#include "data/Saturate.h"
#include "host/Util.h"

namespace {

constexpr TextImageStyle kEnemyNameStyle{28, TextAlign::Left, 400, kTextWhite, 4};
constexpr float kEntryDrop = -20;
constexpr int kLastEarlyStage = 100;
constexpr int kCutInHoldFrames = 20;

}  // namespace

void PlayTank::GoNextWave() {
    GameData& game = userData->gameData;
    if (game.bossState == BossStateFight) {
        // Until the next stage begins, a restart fights the boss again.
        MainButtons[MainButton::Retreat].SetOn(false);
        return ChangeGameStatus(GameStatus::StageClear);
    }
    // Ordinary enemies are paid here. The boss has returned above, and its gold comes from
    // ChagneStage.
    PayKillReward();
    if (game.wave < kLastNormalWave) {
        ++game.wave;
    } else if (game.bossState == BossStateFailed) {
        game.wave = 1;  // The waves go round until the player calls the boss.
    } else {
        game.wave = kBossWave;
        game.bossState = BossStateFight;
        StartBossClock();
    }
    SetStageMonster();
    ChkAchievement(AchieveTotalKill);
    ChangeGameStatus(GameStatus::Battle);
}

void PlayTank::ReportBossKill() {
    const GameData& game = userData->gameData;
    TextRecord& report = PlayString[PlayText::Analytics];
    // The stage is still the boss's own, because ChagneStage reports before it calls nextStage:
    // after the boss of stage 12 the text is 12StageClear.
    report.SetText(FormatText("%dStageClear", {game.stage}));
    Util::SetStrStage(report.text);
    if (game.stage <= kLastEarlyStage) Util::igaWorksFirstTimeExperience(FirstTimeEvent::EarlyBossDefeated);
    report.SetText(FormatText("Promotion%d", {game.promotions}));
    Util::SetStrPromotion(report.text);
    Util::igaWorksRetentione(RetentionEvent::BossDefeated);
}

void PlayTank::CallBossBattle() {
    particles.stopPaticle(ParticleId::Smoke);
    userData->gameData.wave = kBossWave;
    userData->gameData.bossState = BossStateFight;
    // Raised just while SetStageMonster picks the enemy, so that SetNextEnemy can tell a called
    // boss from one that came in turn.
    bossCallFlag = true;
    SetStageMonster();
    bossCallFlag = false;
    StartBossClock();
}

void PlayTank::StartBossClock() {
    StartTimer(TimerId::BossLimit, kBossTimeLimitMs);
    StartParticle(ParticleId::BossMark, EnemyPoint(50));
    InitBossCut();
}

void PlayTank::Retreat() {
    // The button outlasts a destroyed boss by a few frames, and must not throw that victory away.
    if (gameStatus == GameStatus::EnemyDown) return;
    sound->PlayEffectSound(SoundEffectId::Touch);
    // LoseBoss leaves the clock alone. Without this stop the limit would run on into the waves.
    StopTimer(TimerId::BossLimit);
    LoseBoss();
}

void PlayTank::LoseBoss() {
    particles.stopPaticle(ParticleId::Smoke);
    particles.stopPaticle(ParticleId::BossMark);
    // This state makes GoNextWave go from the last normal wave back to 1 instead of on to the
    // boss. It is set before SetStageMonster, whose save has to hold it.
    userData->gameData.bossState = BossStateFailed;
    userData->gameData.wave = 1;
    SetStageMonster();
    PlayFieldMusic();
    MainButtons[MainButton::BossCall].SetOn(true);
    MainButtons[MainButton::Retreat].SetOn(false);
}

// The boss is counted and reported with its gold and the new stage, in one write, so that a restart either
// fights it again or keeps all of it.
void PlayTank::ChagneStage() {
    ReportBossKill();
    ChkAchievement(AchieveBossKill);
    userData->gameData.bossState = BossStateWaves;
    const bool newChapter = userData->nextStage();
    PayKillReward();
    ChangeGameStatus(GameStatus::Battle);
    // Also in the file that is written while the chapter card shows.
    userData->gameData.wave = 1;
    if (newChapter) {
        ChangeChapter();
    } else {
        PlayFieldMusic();
        SetStageMonster();
    }
    ChkUnLock();
    ChkAchievement(AchieveStageClear);
    SetShopMenuListString(ShopRowGoldPack);
    // Equality, not at least, so the notice comes on reaching the stage and not after each later
    // one.
    if (userData->gameData.stage == kPromotionStage) {
        Announce(StringId::MessagePromotionOpen, MenuTab::Hq);
        promotionNotice = true;
    }
}

// The chapter card and the ending do the change themselves, but they must not break into the full-screen
// popups, nor open on a screen that is going.
void PlayTank::ChangeChapter() {
    const bool ending = userData->gameData.stage == kEndingStage;
    const bool covered = leaving || blackOut.sleepMode || popup.popupId == PopupId::Option ||
                         popup.popupId == PopupId::Promotion;
    if (!covered) {
        InitPopup(ending ? PopupId::Ending : PopupId::ChapterCard);
    } else if (ending) {
        ReplayLastStage();
    } else {
        // Without the card both steps run at once. Begin picks an enemy from the data that Load
        // has put in place, so the order matters.
        NextChapterData(ChapterStep::Load);
        NextChapterData(ChapterStep::Begin);
    }
}

void PlayTank::ReplayLastStage() {
    userData->returnLastStage();
    userData->gameData.wave = 1;
    SetStageMonster();
    PlayFieldMusic();
}

void PlayTank::StartChapterData(bool again) {
    if (again) DisposeBg();
    LoadBg();
    StartChapterTimers();
    ChkSkillTime();
    if (userData->gameData.tutorialDone) {
        // A repeated start skips these three: the absence, the daily reward and the video cooldown
        // are settled on the first start. Boosts and skills are taken up again either way.
        if (!again) {
            ChkLoginTime();
            ChkTodayTime();
            ChkAdVideoTime();
        }
        ChkCrossFireTime();
        ChkHqAutoTime();
    }
    userData->SetChapterEnemyData();
    if (again) monster.ResetChapterMonster();
    // A fight that was saved midway starts again with the full time limit.
    if (userData->gameData.bossState == BossStateFight) StartBossClock();
    // Has to come after ChkLoginTime. It sets lastEnemyTick to now, and an absence measured from
    // that would shrink to nothing.
    SetStageMonster();
}

void PlayTank::NextChapterData(ChapterStep step) {
    if (step == ChapterStep::Begin) {
        StartChapterTimers();
        return SetStageMonster();
    }
    DisposeBg();
    LoadBg();
    userData->SetChapterEnemyData();
    monster.ResetChapterMonster();
    GameData& game = userData->gameData;
    game.wave = 1;
    // The boss just beaten is an ordinary enemy from now on; it does not come first.
    game.lastNormalSlot = game.lastBossSlot - kBossToNormalSlot;
    // Cleared last, as the line above still needs the old slot.
    game.lastBossSlot = kNoSlot;
}

void PlayTank::StartChapterTimers() {
    userData->manualTaps = userData->autoTaps = 0;
    StartTimer(TimerId::TapRate, kSecondMs);
    ArmFlyby();
    // Also calls off an airship that is in flight.
    StartGiftBox();
}

void PlayTank::SetStageMonster() {
    GameData& game = userData->gameData;
    userData->SetNextEnemy(game.wave, bossCallFlag);
    const StringId name = UserData::getTextIndexMonster(userData->enemyReadData[Enemy().row].id);
    RenderSlot(PlayString[PlayText::EnemyName], layer->getString(name), kEnemyNameStyle);
    for (HeroData& tank : userData->heroData) {
        tank.shotCount = 0;
    }
    Enemy().entryDrop = kEntryDrop;
    StartHeroAttack();
    if (game.wave == kBossWave) {
        MainButtons[MainButton::BossCall].SetOn(false);
        MainButtons[MainButton::Retreat].SetOn(true);
        sound->ChangeTrack(BgmTrack::Boss);
    }
    // Renewed with each enemy, so that after a restart the time away counts from the last one to
    // appear.
    game.lastEnemyTick = MultiTimer::GetNowMs();
    userData->Save();
}

void PlayTank::PlayFieldMusic() {
    sound->ChangeTrack2(userData->CurrentField().bgm);
}

void PlayTank::SetPromotion() {
    ChkAchievement(AchievePromotion);
    userData->GoPromotion();
    StopAllTimer();
    particles.stopPaticle();
    for (int slot = 0; slot < Index(MessageSlot::Count); ++slot) {
        DeleteInstanceMessage(slot);
    }
    messageScroll = 0;
    StartDataSet(true);
    for (MainButton button : {MainButton::SupplyBox, MainButton::BossCall, MainButton::Retreat}) {
        MainButtons[button].SetOn(false);
    }
    hero.ResetHeroImge();
    pendingStep = PendingStep::Promotion;
    newNotice[TabIndex(MenuTab::Lab)] = true;
    userData->Save();
}

void PlayTank::ChkUnLock() {
    if (userData->unLockHq()) Announce(StringId::MessageHqUnitAvailable, MenuTab::Hq);
    if (userData->unLockSkill()) Announce(StringId::MessageSkillAvailable, MenuTab::Hq);
    if (userData->unLockHero()) Announce(StringId::MessageTankAvailable, MenuTab::Tank);
}

// The progress waits for the next save.
void PlayTank::ChkAchievement(AchieveKind kind) {
    if (kind < 0 || kind >= kAchieveKindCount) return;
    int& progress = userData->achieveData[kind].progress;
    // Stages cleared follow from the stage number, so stage 8 gives 7, and replaying a stage adds
    // nothing. The other kinds grow by one and stay put once saturated.
    const int reached = kind == AchieveStageClear ? userData->gameData.stage - 1 : SaturatingAdd(progress, 1);
    if (reached <= progress) return;
    progress = reached;
    SetAchieveMenuListString(kind);
}

// A message, and a badge on the tab that it is about.
void PlayTank::Announce(StringId message, MenuTab tab) {
    SetInstanceMessage(message);
    newNotice[TabIndex(tab)] = true;
}

void PlayTank::InitBossCut() {
    cutIn = {.cutInState = CutInState::SlidingIn};
}

// The offset is how far the banner stands out past the right edge. It shrinks to 0, rests until
// cutInHold reaches 21, and then grows to the full width, where the whole cut-in is reset.
void PlayTank::ViewBossCut() {
    switch (cutIn.cutInState) {
        case CutInState::Off: return;
        case CutInState::SlidingIn:
            cutIn.cutInOffset = std::max(static_cast<int>(cutIn.cutInOffset - list.glideSpeed), 0);
            if (cutIn.cutInOffset == 0) cutIn.cutInState = CutInState::Holding;
            break;
        case CutInState::Holding:
            if (++cutIn.cutInHold > kCutInHoldFrames) cutIn.cutInState = CutInState::SlidingOut;
            break;
        case CutInState::SlidingOut:
            cutIn.cutInOffset = static_cast<int>(cutIn.cutInOffset + list.glideSpeed);
            if (cutIn.cutInOffset >= BossCutIn::kWidth) cutIn = {};
            break;
    }
    layer->Draw(PopupTextures[PopupTexture::BossBanner],
                at.Right(cutIn.cutInOffset - BossCutIn::kWidth / 2.0F, -660));
}
