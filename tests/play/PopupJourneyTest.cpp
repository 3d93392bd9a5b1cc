// The popups that lead the player from one part of the game to the next.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "battle/TextFormat.h"
#include "desktop/GameServices.h"
#include "framework/FileSystem.h"
#include "host/Gamecenter.h"
#include "play/PopupTest.h"

namespace {

// Compared byte for byte before and after a failed cloud load, to show that the load left the disk
// alone as well as the memory.
constexpr std::string_view kProgressFile = "vrdata.qvd";

// The helpers stop with a popup open or a transfer ended, for the test to go on from. A failed
// ASSERT in a helper returns from the helper alone and the test runs on, which is why most callers
// check Open() again before they rely on it.
struct PopupJourneyTest : PopupTest {
    // Goes the player's way, by the last row of the HQ tab, so the game must be in a state where
    // that row offers the promotion.
    void OpenPromotion() {
        OpenTab(MenuTab::Hq);
        Tap(LastRow().action);
        ASSERT_EQ(Open(), PopupId::Promotion);
    }

    // Runs a whole cloud save or load through the option menu and its confirming dialog, and
    // returns once it has ended either way. A load that succeeds takes the battle away, while a
    // save or a failure stays in the dialog in a state other than the two running ones. The battle
    // is tested first, so popup() is not asked once the battle has gone.
    void Transfer(PopupButton direction) {
        game->Answer("isSignedIn", 1);
        Tap(MainButton::Option);
        Tap(direction);
        Tap(PopupButton::DialogRight);
        ASSERT_TRUE(RunUntil([this] {
            return !game->GetBattle() ||
                   (popup().cloudState != CloudSaving && popup().cloudState != CloudLoading);
        }));
    }

    // Starts afresh in the boss fight of the stage and returns as soon as a popup is up. After the
    // last stage of the first chapter that is the chapter card, after the last stage of all the
    // ending. The tests that count frames rely on this early return: the popup has been shown for
    // one frame by then.
    void BeatBossOf(int stage) {
        Start([stage](UserData& data) {
            SetLateGame(data, 1, stage);
            SetBossFight(data);
        });
        DestroyEnemy();
        ASSERT_TRUE(RunUntil([this] { return popup().IsOpen(); }));
    }
};

TEST_F(PopupJourneyTest, TheFirstStartLeadsThroughTheTutorialToTheDailyReward) {
    options.windowSize = {1080, 2340};
    StartNewGame();
    for (const MenuTab tab : {MenuTab::Hq, MenuTab::Tank, MenuTab::Lab}) {
        // The first page already has one frame behind it, so its hasty tap comes after 6 frames
        // and the good one after 13. The later pages get 5 and 12. A page takes a tap from its
        // twelfth frame on, so both counts fall on the right side of the limit.
        Frames(5);
        TapField();
        ASSERT_EQ(Open(), PopupId::Tutorial);
        ASSERT_TRUE(battle().gamePause.Shows(tab)) << "a hasty tap turns no page";
        Frames(7);
        game->Tap(battle().at.Bottom(0, -10));
    }
    EXPECT_FALSE(battle().gamePause.open);
    Frames(1);
    ASSERT_EQ(Open(), PopupId::Reward);
    // The gems are credited when the popup opens, not when it closes. A new player starts with
    // none, so the balance equals the first day's reward.
    EXPECT_EQ(progress().gems, data().dailyRewardGems[0]);
    Settle();
    EXPECT_TRUE(Shows(FormatText("%d %s", {progress().gems, battle().layer->getString(StringId::Gems)})));
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_TRUE(ShowsMessage(StringId::MessageDailyReward));
    ExpectBattleGoesOn();
    // The reward and the end of the tutorial must both have been saved, or one of the two popups
    // would open again here.
    Restart();
    EXPECT_EQ(Open(), PopupId::None);
}

TEST_F(PopupJourneyTest, TheBackKeyTurnsTheTutorialsPagesAtOnce) {
    StartNewGame();
    // One press for each of the three pages. The loop asks for no frames between them, because the
    // wait that holds back a tap must not hold back the key.
    for (int page = 0; page < 3; ++page) {
        game->Back();
    }
    EXPECT_TRUE(progress().tutorialDone);
    EXPECT_FALSE(Played("sfx_touch"));
}

TEST_F(PopupJourneyTest, EachTutorialPageTakesATapFromItsTwelfthFrameOn) {
    StartNewGame();
    int framesShown = 1;  // The first page has had one when the game is handed over.
    for (const MenuTab tab : {MenuTab::Hq, MenuTab::Tank, MenuTab::Lab}) {
        SCOPED_TRACE(Index(tab));
        // Brings each page to exactly eleven frames: 10 more for the first, which has had one, and
        // 11 for the others, which start from none.
        Frames(11 - framesShown);
        const engine::Sprite* picture = FindSprite("/tutorial0");
        ASSERT_TRUE(picture);
        EXPECT_THAT(picture->texture->name, testing::HasSubstr("tutorial0" + std::to_string(Index(tab))));
        // The first page names each tab over its own button.
        const StringId names[] = {StringId::TabHq, StringId::TabTank, StringId::TabLab,
                                  StringId::TabAchievement, StringId::TabShop};
        // The condition on the tab empties the loop for the other two pages. The names must stand
        // in the order of the tab buttons, since both are reached by the same offset from the HQ
        // tab.
        for (int other = 0; other < std::ssize(names) && tab == MenuTab::Hq; ++other) {
            const std::vector<engine::Sprite> label = Drawn(battle().layer->getString(names[other]));
            ASSERT_FALSE(label.empty());
            EXPECT_EQ(label[0].position.x, battle().MainButtons[Nth(MainButton::HqTab, other)].pos.x)
                << other;
        }
        // Emptied for each page, so that the sound found below can only come from this page's own
        // taps.
        audio.effects.clear();
        TapField();
        ASSERT_TRUE(battle().gamePause.Shows(tab)) << "the eleventh frame is still too soon";
        EXPECT_FALSE(Played("sfx_touch"));
        Frames(1);
        TapField();
        EXPECT_TRUE(Played("sfx_touch"));
        // The tap has turned the page, but no frame of the new one has been counted yet.
        framesShown = 0;
    }
    EXPECT_TRUE(progress().tutorialDone);
}

TEST_F(PopupJourneyTest, APromotionKeepsALockedTankAndTellsOfEachRewardBeforeTheBattleResumes) {
    constexpr int kKept = 2;
    Start([](UserData& data) {
        SetLateGame(data, 1, 305);
        // Exactly the price of one lock, so that the balance of 0 after the purchase shows that
        // the price was taken once and in full.
        data.gameData.gems = data.shopData[ShopRowFirstTankLock + kKept].price;
    });
    const int keptTank = data().heroData[kKept].tankRow;
    const int labs = data().promotionLabs;
    ASSERT_GT(labs, 0);

    OpenPromotion();
    // Before the promotion, a tap on a slot closes the popup and leads to the shop row that sells
    // the lock of that slot.
    Tap(Nth(PopupButton::PromotionSlot0, kKept));
    Settle();
    Frames(1);
    ASSERT_TRUE(battle().gamePause.Shows(MenuTab::Shop));
    // The row is found by its item, not its place in the list. The iterator is used again after
    // the purchase, which relies on the rows staying where they are.
    const auto lock = std::ranges::find(battle().menuRows, ShopRowFirstTankLock + kKept, &MenuRow::itemId);
    Tap(lock->action);
    ASSERT_EQ(Open(), PopupId::Shop);
    Tap(PopupButton::DialogRight);
    EXPECT_EQ(progress().gems, 0);
    Frames(1);
    // The first tap on the row opened the purchase. This second one puts the bought lock on, and
    // only then is the tank kept.
    Tap(lock->action);
    ASSERT_TRUE(data().heroData[kKept].kept);

    OpenPromotion();
    Frames(1);
    // Taken before the promotion, to hold what the popup promises against what is paid at the end
    // of the test.
    const std::set<std::string> promised = ShownTexts();
    const GameData before = progress();
    Tap(PopupButton::PromotionConfirm);
    Settle();
    // The key and both buttons are tried while the reveal runs. Each must leave the popup open and
    // the reveal going.
    game->Back();
    Tap(PopupButton::PromotionCancel);
    Tap(PopupButton::PromotionConfirm);
    ASSERT_EQ(Open(), PopupId::Promotion) << "the reveal cannot be left";
    ASSERT_TRUE(RunUntil([this] { return popup().promotionStep == PromotionStep::Done; }));
    const auto granted = data().promotionResult;
    // One sound for each tank that changes: with 8 slots and one kept, 7.
    EXPECT_EQ(
        std::ranges::count_if(audio.effects,
                              [](const std::string& path) { return path.find("sfx_promoted") != path.npos; }),
        kSlotCount - 1);
    game->Back();

    int toasts = 0;
    // Each pass sees one reward popup, and the frame after it has closed opens the next, until
    // none is left. The count goes up before it is tested, so odd toasts are closed with the back
    // key and even ones with a tap, which tries both ways. The order is fixed: medals, research
    // points, then one popup for each lab. With 3 labs that makes 5 toasts.
    for (Frames(1); Open() == PopupId::PromotionReward; Frames(1)) {
        EXPECT_EQ(battle().gameStatus, GameStatus::Start);
        Settle();
        ++toasts % 2 == 0 ? TapField() : game->Back();
        Settle();
        EXPECT_TRUE(ShowsMessage(toasts == 1   ? StringId::MessagePromotionMedals
                                 : toasts == 2 ? StringId::MessagePromotionResearchPoints
                                               : StringId::MessagePromotionLab))
            << toasts;
    }
    EXPECT_EQ(toasts, 2 + labs);
    // The amounts are worked out from the progress before and after, so a promise that differs
    // from the payment fails even if both look plausible.
    for (const std::string& paid :
         {FormatText("+ %d Lv", {progress().medals - before.medals}),
          FormatText("+ %d Pt", {progress().researchPoints - before.researchPoints}),
          FormatText("+ %d Ea", {toasts - 2})}) {
        EXPECT_TRUE(promised.contains(paid)) << "paid " << paid;
    }
    EXPECT_EQ(data().achieveData[AchieveGetPassive].progress, labs);
    EXPECT_EQ(progress().promotions, 1);
    EXPECT_EQ(data().heroData[kKept].tankRow, keptTank);
    EXPECT_EQ(Calls("AdInterstitialLoad"), 1);
    ExpectBattleGoesOn();

    // Each lab that it granted reads in the lab tab as it will after a restart.
    std::map<int, std::string> labTexts;
    // Keyed by lab, so one that was granted two levels is compared once, with its final text. The
    // texts must be read before the restart, which builds the tab anew from the saved game.
    for (int entry = 0; entry < labs; ++entry) {
        const int dense = UserData::getLab_30(granted[entry]);
        labTexts[dense] = battle().MenuString[dense].text;
    }
    Restart();
    for (const auto& [dense, text] : labTexts) {
        EXPECT_EQ(battle().MenuString[dense].text, text) << dense;
    }
}

TEST_F(PopupJourneyTest, APromotionRevealsANewTankEveryTenFramesPassingKeptSlotsByAndThenOffersOk) {
    // Slot n has its turn 10 * (n + 1) frames in: slot 0 at 10, slot 2 at 30, slot 7 at 80. The
    // kept slots 1, 4 and 6 would come at 20, 50 and 70. Those turns pass without a sound, but
    // their time is not skipped, so the later slots keep their places in the count.
    Start([](UserData& data) {
        SetLateGame(data, 1, 305);
        for (const int slot : {1, 4, 6}) {
            data.heroData[slot].kept = true;
        }
    });
    const auto shownAt = [this](const engine::TexturePtr& texture, engine::Point point) {
        return std::ranges::any_of(game->LastFrame().sprites, [&](const engine::Sprite& sprite) {
            return sprite.texture == texture && sprite.position == point;
        });
    };
    // Looks the slot's tank up at each call, so it follows the row as the promotion changes it:
    // the old tank before, the new one after.
    const auto showsTank = [&](int slot) {
        return shownAt(battle().TankIcons[data().heroData[slot].tankRow],
                       battle().PopupButtons[Nth(PopupButton::PromotionSlot0, slot)].pos);
    };
    OpenPromotion();
    Frames(1);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_TRUE(showsTank(slot)) << "before the promotion, slot " << slot;
    }
    Tap(PopupButton::PromotionConfirm);
    std::vector<int> reveals;
    // Here 0 can stand for "not yet", as neither event is expected in the first frame. The lists
    // by slot need -1, because kept tanks and their locks are on show from frame 0.
    int okFrom = 0;
    int finalPictureFrom = 0;
    // By slot, the first frame that shows its tank and lock; -1 for never.
    std::vector<int> tankFrom(kSlotCount, -1);
    std::vector<int> lockFrom(kSlotCount, -1);
    // Frames as the popup counts them: -1 at the tap, 0 after the first update.
    for (int frame = 0; frame <= 120; ++frame) {
        // Without this, one reveal would be heard again in all the frames after it.
        audio.effects.clear();
        Frames(1);
        if (Played("sfx_promoted")) reveals.push_back(frame);
        if (okFrom == 0 && popup().promotionStep == PromotionStep::Done) okFrom = frame;
        if (finalPictureFrom == 0 && FindSprite("/pomotion.")) finalPictureFrom = frame;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const engine::Point place = battle().PopupButtons[Nth(PopupButton::PromotionSlot0, slot)].pos;
            if (tankFrom[slot] < 0 && showsTank(slot)) tankFrom[slot] = frame;
            if (lockFrom[slot] < 0 &&
                shownAt(battle().UiTextures[Ui::Lock], place + battle().at.Offset(72, 50))) {
                lockFrom[slot] = frame;
            }
        }
    }
    EXPECT_THAT(reveals, testing::ElementsAre(10, 30, 40, 60, 80));
    EXPECT_THAT(tankFrom, testing::ElementsAre(11, 0, 31, 41, 0, 61, 0, 81)) << "the frame after its reveal";
    EXPECT_THAT(lockFrom, testing::ElementsAre(-1, 0, -1, -1, 0, -1, 0, -1));
    EXPECT_EQ(okFrom, 111);
    EXPECT_EQ(finalPictureFrom, 116);
    Tap(Nth(PopupButton::PromotionSlot0, 0));
    EXPECT_EQ(Open(), PopupId::Promotion) << "a slot leads to its lock only before the promotion";
}

TEST_F(PopupJourneyTest, APromotionPromisesNoLabOnceTheLastLevelLeftToGrantHasBeenResearched) {
    Start([](UserData& data) {
        SetLateGame(data, 1, 305);
        // Fills every lab and then takes one level off a single one, so exactly one level is left
        // for a promotion to grant. The points are there to pay for that level in the lab tab.
        for (LabData& lab : data.labData) {
            lab.level = lab.levels;
        }
        --data.labData[LabGiantCannonTaps].level;
        data.gameData.researchPoints = 1'000'000;
    });
    ASSERT_EQ(data().promotionLabs, 1);
    OpenTab(MenuTab::Lab);
    Tap(battle().menuRows[LabGiantCannonTaps].action);
    // Proves that the research went through. The promise must then fall from one lab to none,
    // though it was worked out as one when the game started.
    ASSERT_EQ(data().labData[LabGiantCannonTaps].level, data().labData[LabGiantCannonTaps].levels);

    OpenPromotion();
    Frames(1);
    EXPECT_TRUE(Shows("+ 0 Ea"));
}

TEST_F(PopupJourneyTest, APromotionThatPaysNoMedalHasNoToastForThem) {
    // The best stage is already the last one while the promotion is made from the first stage that
    // allows it, which leaves no medal to earn.
    Start([](UserData& data) {
        SetStage(data, kPromotionStage);
        data.gameData.promotions = 1;
        data.gameData.bestStage = kLastStage;
    });
    // Empties the log, so that the count below covers only what opening the popup asks of the
    // host.
    game->TakeCalls();
    OpenPromotion();
    EXPECT_EQ(Calls("AdInterstitialLoad"), 0) << "an advert is made ready only before the first promotion";
    Tap(PopupButton::PromotionConfirm);
    RunUntil([this] { return popup().promotionStep == PromotionStep::Done; });
    Tap(PopupButton::PromotionConfirm);
    // Nobody taps the toasts here. They run their course until the battle resumes, and the
    // messages are read after that.
    ASSERT_TRUE(RunUntil([this] { return battle().gameStatus == GameStatus::Battle; }));
    EXPECT_TRUE(ShowsMessage(StringId::MessagePromotionResearchPoints));
    EXPECT_FALSE(ShowsMessage(StringId::MessagePromotionMedals));
}

TEST_F(PopupJourneyTest, ACloudLoadBringsBackWhatWasSaved) {
    Start([](UserData& data) { SetStage(data, 12); });
    Transfer(PopupButton::CloudSave);
    EXPECT_TRUE(Shows(StringId::CloudSaved));
    Tap(PopupButton::DialogOk);
    WinWave();
    // The game has to move on from the copy first, or the checks at the end would pass without any
    // load.
    ASSERT_GT(data().gold, 0);

    Transfer(PopupButton::CloudLoad);
    // Transfer also returns when the dialog merely leaves its loading state, so this makes sure
    // that the load went as far as dropping the battle.
    ASSERT_TRUE(RunUntil([this] { return !game->GetBattle(); }));
    Restart();
    EXPECT_EQ(progress().stage, 12);
    EXPECT_EQ(progress().wave, 1);
    EXPECT_EQ(data().gold, 0);
}

TEST_F(PopupJourneyTest, ACloudCopyThatCannotBePlayedIsReportedAndChangesNothing) {
    Start();
    Transfer(PopupButton::CloudSave);
    game->Back();
    WinWave();
    // A reference into the stored file, so each assignment in the loop changes what the next load
    // reads.
    engine::Bytes& copy = files.written.find(desktop::kCloudCopyFile)->second;
    // Differs from the good copy only in the first byte after the header.
    engine::Bytes otherVersion = copy;
    otherVersion[FileSystem::kHeaderSize] = 1;
    engine::Bytes damaged = copy;
    // Keeps the header and the four bytes after it, and spoils the rest at an unchanged length, so
    // that neither the size nor the start gives it away.
    std::fill(damaged.begin() + FileSystem::kHeaderSize + 4, damaged.end(), 0x7F);
    const GameData inMemory = progress();
    const auto onDisk = files.Read(kProgressFile);

    // The whole list is built before the first pass. The copy that is one byte short is therefore
    // cut from the good one, though the passes overwrite it.
    for (const engine::Bytes& bad :
         {engine::Bytes{}, {copy.begin(), copy.end() - 1}, otherVersion, damaged}) {
        copy = bad;
        Transfer(PopupButton::CloudLoad);
        ASSERT_EQ(Open(), PopupId::Cloud);
        EXPECT_TRUE(Shows(StringId::CloudLoadFailed));
        EXPECT_EQ(progress(), inMemory);
        EXPECT_EQ(files.Read(kProgressFile), onDisk);
        Tap(PopupButton::DialogOk);
    }
}

TEST_F(PopupJourneyTest, ATransferThatFailsSaysWhichWayItFailed) {
    const struct {
        PopupButton direction;
        std::string_view method;
        std::optional<std::int32_t> answer;
        StringId result;
    } cases[] = {
        {PopupButton::CloudSave, "getStateSave", 2, StringId::CloudSaveFailed},
        {PopupButton::CloudSave, "isSignedIn", 0, StringId::CloudSaveFailed},
        {PopupButton::CloudLoad, "getLoadDataLength", 0, StringId::CloudLoadFailed},
        {PopupButton::CloudLoad, "isSignedIn", 0, StringId::CloudLoadFailed},
    };
    for (const auto& transfer : cases) {
        SCOPED_TRACE(transfer.method);
        Start();
        game->Answer("isSignedIn", 1);
        Tap(MainButton::Option);
        Tap(transfer.direction);
        // Given only now, because the player must still be signed in when the dialog opens. In the
        // sign-in cases this signs the player out between the question and the confirmation.
        game->Answer(transfer.method, transfer.answer);
        // Drops the calls made on the way here, so that the search below sees only what the
        // confirmation sent.
        game->TakeCalls();
        Tap(PopupButton::DialogRight);
        Frames(1);
        EXPECT_TRUE(Shows(transfer.result));
        const bool asked = std::ranges::any_of(game->TakeCalls(), [](const headless::HostCall& call) {
            return call.method == "saveCloudData" || call.method == "cloudLoadData";
        });
        EXPECT_EQ(asked, transfer.method != "isSignedIn") << "a player who has signed out sends nothing";
        Tap(PopupButton::DialogOk);
        EXPECT_EQ(Open(), PopupId::None);
        // Takes the answer back, so that it does not decide the next case as well.
        game->Answer(transfer.method, std::nullopt);
    }
}

TEST_F(PopupJourneyTest, TapsOnTheCloudDialogWhileItsTransferRunsDoNothingAndTheBackKeyLeavesIt) {
    Start();
    game->Answer("isSignedIn", 1);
    // Keeps the save from ever finishing, so the dialog stays in its running state for as long as
    // the taps need.
    game->Answer("getStateSave", Index(CloudSaveStatus::Pending));
    game->Back();
    Tap(PopupButton::DialogRight);
    ASSERT_EQ(popup().cloudState, CloudAskSave) << "the exit popup asks to save";
    Tap(PopupButton::DialogRight);
    Frames(1);
    for (const PopupButton button :
         {PopupButton::DialogLeft, PopupButton::DialogOk, PopupButton::DialogRight}) {
        Tap(button);
        Frames(1);
        EXPECT_EQ(Open(), PopupId::Cloud) << Index(button);
        EXPECT_EQ(popup().cloudState, CloudSaving) << Index(button);
    }
    game->Back();
    EXPECT_EQ(Open(), PopupId::None);
}

TEST_F(PopupJourneyTest, TheEndingLeadsBackToTheLastStageWhetherWatchedOrSkipped) {
    for (const bool skip : {false, true}) {
        BeatBossOf(kLastStage);
        ASSERT_EQ(Open(), PopupId::Ending);
        if (skip) game->Back();
        // Long enough for a skipped ending to close, which takes 25 frames, and far too short for
        // a watched one, which runs for over 200.
        Frames(30);
        EXPECT_EQ(popup().IsOpen(), !skip);
        ASSERT_TRUE(RunUntilClosed());
        // No stage follows the last, so the player fights it again from its first wave.
        EXPECT_EQ(progress().stage, kLastStage);
        EXPECT_EQ(progress().wave, 1);
        EXPECT_TRUE(audio.musicLoops);
        ExpectBattleGoesOn();
    }
}

TEST_F(PopupJourneyTest, TheChapterCardCrossesAtTheGlideSpeedOfTheWindowsWidth) {
    // In and out, with two frames between them to load the chapter.
    for (const auto& [width, frames] : {std::pair(1080.0F, 26), {540.0F, 50}}) {
        options.windowSize = {width, width * 2};
        BeatBossOf(kStagesPerChapter);
        ASSERT_EQ(Open(), PopupId::ChapterCard);
        // Counts the frame that the card opened in. The bound of 100 makes a card that never
        // closes fail instead of hanging the test.
        int shown = 1;
        for (; popup().IsOpen() && shown < 100; ++shown) {
            Frames(1);
        }
        EXPECT_EQ(shown, frames) << width;
    }
}

TEST_F(PopupJourneyTest, TheChapterCardCarriesTheNewBattlefieldsMapFlagAndNamesAsTheScreenGoesBlackBehindIt) {
    BeatBossOf(kStagesPerChapter);
    ASSERT_EQ(Open(), PopupId::ChapterCard);
    // Read while the card is up, when the progress already stands in the new chapter.
    const FieldReadData& field = data().CurrentField();
    // The background's name begins with the ground, of which the map is drawn.
    const std::string ground = field.fieldType.substr(0, field.fieldType.rfind('_'));
    // A field type of the form a_b_c gives the ground a_b and so the picture "map_b.". The dot at
    // the end keeps a longer name with the same beginning from matching.
    const std::string map = "map_" + ground.substr(ground.find('_') + 1) + ".";
    const Layout& at = battle().at;
    const std::string nation(battle().layer->getString(UserData::getTextIndexNation(field.nation)));
    const std::string name(battle().layer->getString(UserData::getTextIndexField(progress().fieldRow)));
    std::set<int> blacks;
    // The frame that the card opened in is checked before another is run. Everything is measured
    // from the slide of the same frame, so the parts must move as one.
    for (int frame = 0; Open() == PopupId::ChapterCard && frame < 100; ++frame, Frames(1)) {
        const float slide = popup().popupSlide;
        SCOPED_TRACE(slide);
        const engine::Sprite* drawnMap = FindSprite(map);
        ASSERT_TRUE(drawnMap);
        EXPECT_EQ(Where(drawnMap->position), Where(at.Centre(slide, -460)));
        const auto flag = std::ranges::find(game->LastFrame().sprites, battle().AttribIcons[field.nation],
                                            &engine::Sprite::texture);
        ASSERT_NE(flag, game->LastFrame().sprites.end());
        EXPECT_EQ(Where(flag->position), Where(at.Centre(slide - 508, -437)));
        // The nation's name starts after the flag, and the battlefield's ends on the map.
        const std::vector<engine::Sprite> nationName = Drawn(nation);
        const std::vector<engine::Sprite> fieldName = Drawn(name);
        ASSERT_EQ(nationName.size(), 1U);
        ASSERT_EQ(fieldName.size(), 1U);
        const float halfNation = Half(nationName[0].texture->width);
        const float halfField = Half(fieldName[0].texture->width);
        // A sprite's position is its middle. Taking off half the width gives the left edge of the
        // nation's name, and adding it below gives the right edge of the battlefield's, whatever
        // the length of the texts.
        EXPECT_EQ(Where(nationName[0].position - engine::Point{halfNation, 0}),
                  Where(at.Centre(slide - 468, -434)));
        EXPECT_EQ(Where(fieldName[0].position + engine::Point{halfField, 0}),
                  Where(at.Centre(slide + 27, -434)));
        for (const engine::Sprite& sprite : game->LastFrame().sprites) {
            if (sprite.texture && sprite.texture->name.find("black_pannel") != std::string::npos) {
                // The nearer the card is to the centre, the darker the screen: a slide of 1080
                // gives 0, 540 gives 255 - 127 = 128, and 0 gives 255.
                EXPECT_EQ(sprite.color.alpha, 255 - static_cast<int>(slide * 255 / 1080));
                blacks.insert(sprite.color.alpha);
            }
        }
    }
    // The set is sorted, so its last entry is the darkest. The screen must be fully black at some
    // point.
    EXPECT_EQ(*blacks.rbegin(), 255);
}

TEST_F(PopupJourneyTest, TheChapterCardAndTheEndingEachPlayTheirOwnTuneOnce) {
    std::set<std::string> tunes;
    for (const int stage : {kStagesPerChapter, kLastStage}) {
        BeatBossOf(stage);
        EXPECT_FALSE(audio.musicLoops) << stage;
        tunes.insert(audio.music);
    }
    // A set holds equal names once, so two entries mean two different tunes.
    EXPECT_EQ(tunes.size(), 2U);
}

TEST_F(PopupJourneyTest, TheEndingFadesInHoldsAndFadesOutOverItsFramesAndATapCutsItToTheFadeOut) {
    constexpr int kDimming = 128;  // Under every popup; the veil is the other black.
    // Returns the alpha of the black sprite that is not the popup's dimming, or 0 if there is
    // none. A veil of exactly 128 would be taken for the dimming and read as 0.
    const auto veil = [this] {
        for (const engine::Sprite& sprite : game->LastFrame().sprites) {
            if (sprite.texture && sprite.texture->name.ends_with("Fade/Black.qvi") &&
                sprite.color.alpha != kDimming) {
                return static_cast<int>(sprite.color.alpha);
            }
        }
        return 0;
    };
    BeatBossOf(kLastStage);
    ASSERT_EQ(Open(), PopupId::Ending);
    const engine::Sprite* picture = FindSprite("map_ending01");
    ASSERT_TRUE(picture);
    EXPECT_EQ(Where(picture->position), Where(battle().at.Centre(0, -400)));
    // The story hangs from its top edge, however many lines it takes.
    const std::vector<engine::Sprite> story = Drawn(battle().layer->getString(StringId::Ending));
    ASSERT_EQ(story.size(), 1U);
    EXPECT_EQ(Where(story[0].position - engine::Point{0, Half(story[0].texture->height) * 1.0F}),
              Where(battle().at.Centre(0, -107)));
    // Holds the opening frame and then one entry for each frame run, the last being the frame in
    // which the popup closed. 236 entries thus mean 235 frames on show.
    std::vector<int> veils{veil()};
    while (popup().IsOpen() && veils.size() < 300) {
        Frames(1);
        veils.push_back(veil());
    }
    EXPECT_EQ(veils.size(), 236U);
    // By frame, the first being the one that the ending opens in.
    for (const auto& [frame, alpha] :
         {std::pair(1, 245), {15, 105}, {16, 0}, {221, 0}, {222, 110}, {235, 240}}) {
        // Frames count from 1 and the list from 0. If the ending was too short, at() throws
        // instead of reading past the end.
        EXPECT_EQ(veils.at(frame - 1), alpha) << frame;
    }

    BeatBossOf(kLastStage);
    // Well inside the hold, where no veil is drawn. From the tap the popup lasts 24 more frames
    // and is gone on the 25th, at about frame 126 instead of 236.
    Frames(100);
    TapField();
    Frames(24);
    EXPECT_EQ(Open(), PopupId::Ending);
    Frames(1);
    EXPECT_EQ(Open(), PopupId::None);
}

TEST_F(PopupJourneyTest, AnOfferWaitsUntilThePopupThatItLandsUnderHasRunItsCourse) {
    const std::function<void()> openers[] = {
        [this] { BeatBossOf(kStagesPerChapter); },
        [this] { BeatBossOf(kLastStage); },
        [this] {
            Start();
            Tap(MainButton::DailyReward);
        },
        [this] {
            Start();
            // Sets up a single reward toast directly, without playing a promotion to get there.
            popup().promotionRewardIndex = PromotionToastPoints;
            battle().pendingStep = PendingStep::PromotionReward;
            Frames(1);
        },
    };
    for (const auto& open : openers) {
        open();
        const PopupId first = Open();
        SCOPED_TRACE(Index(first));
        // Puts the falling box at the bottom of the screen at once, so that it lands while the
        // first popup is still open. The offer must then wait, not replace that popup and not get
        // lost.
        battle().supply = {.boxFalling = true, .boxY = battle().at.screenH, .giftKind = GiftKind::ThreeGems};
        Frames(3);
        EXPECT_EQ(Open(), first);
        ASSERT_TRUE(RunUntil([this] { return Open() == PopupId::Supply; }));
        Tap(PopupButton::DialogClose);
        ExpectBattleGoesOn();
    }
}

TEST_F(PopupJourneyTest, ANewChapterOrTheEndingBreaksIntoAnyPopupAndTheBattleGoesOn) {
    for (const int stage : {kStagesPerChapter, kLastStage}) {
        for (const PopupId id : {PopupId::Reward, PopupId::Supply, PopupId::TankBook, PopupId::Shop,
                                 PopupId::Cloud, PopupId::Promotion, PopupId::BlackOut}) {
            SCOPED_TRACE(testing::Message() << "stage " << stage << ", popup " << Index(id));
            Start([stage](UserData& data) {
                SetStage(data, stage);
                SetBossFight(data);
            });
            OpenTab(MenuTab::Tank);
            DestroyEnemy();
            // Stops where the stage is won but its interlude has not opened yet, so that the popup
            // under test gets in first.
            RunUntil([this] { return battle().gameStatus == GameStatus::StageClear; });
            battle().InitPopup(id);
            // The book is in mid-fling when it is replaced.
            if (id == PopupId::TankBook) battle().book.bookScrollTarget -= 100;
            Frames(1);
            // These two are not broken into: the interlude holds back until they are closed, which
            // the back key does here. The other popups are replaced within one frame.
            const bool waitedFor = id == PopupId::Promotion || id == PopupId::BlackOut;
            EXPECT_EQ(Open() == id, waitedFor);
            if (waitedFor) game->Back();
            ASSERT_TRUE(RunUntilClosed());
            // After a chapter's last stage the next one follows. After the last stage of all, the
            // number stays as it is.
            EXPECT_EQ(progress().stage, std::min(stage + 1, kLastStage));
            ExpectBattleGoesOn();
        }
    }
}

TEST_F(PopupJourneyTest, AChapterCardIsFollowedByAnAdvertOnlyAfterAPromotionAndNotWhileTheHqFiresByItself) {
    const struct {
        int promotions;
        bool hqAuto;
        int adverts;
    } cases[] = {{0, false, 0}, {1, false, 1}, {1, true, 0}};
    for (const auto& [promotions, hqAuto, adverts] : cases) {
        Start([&](UserData& data) {
            SetStage(data, kStagesPerChapter);
            SetBossFight(data);
            data.gameData.promotions = promotions;
            data.gameData.hqAutoOn = hqAuto;
            data.gameData.hqAutoRow = ShopRowHqAuto1Hour;
            // Starts the hour of automatic fire now, so that it is still running when the card
            // closes.
            data.gameData.hqAutoTick = MultiTimer::GetNowMs();
        });
        game->TakeCalls();
        DestroyEnemy();
        ASSERT_TRUE(RunUntil([this] { return Open() == PopupId::ChapterCard; }));
        ASSERT_TRUE(RunUntilClosed());
        EXPECT_EQ(Calls("AdInterstitialOn"), adverts) << promotions << " promotions, HQ auto " << hqAuto;
    }
}

TEST_F(PopupJourneyTest, AGameKilledHalfWayThroughAnInterludeOrAPromotionGoesOnWithAllThatWasWon) {
    for (const int stage : {kStagesPerChapter, kLastStage}) {
        BeatBossOf(stage);
        Frames(5);
        const double gold = data().gold;
        // Restarts in the middle of the interlude, so the new stage and the gold must have been
        // saved before it was over.
        Restart();
        EXPECT_EQ(progress().stage, std::min(stage + 1, kLastStage));
        // The gold may differ by a thousandth part: 5,000 may come back as anything from 4,995 to
        // 5,005.
        EXPECT_NEAR(data().gold, gold, gold * 1e-3);
        ExpectBattleGoesOn();
    }

    // The last pass of the loop left the game at the last stage, from where a promotion can be
    // made. Its amounts are read first, because the promotion itself changes what the next one
    // would pay.
    const int medals = data().promotionMedals;
    const int labs = data().promotionLabs;
    OpenPromotion();
    Tap(PopupButton::PromotionConfirm);
    // No frame of the reveal is waited for, so everything must be granted and saved by the tap
    // itself.
    Restart();
    EXPECT_EQ(progress().stage, 1);
    EXPECT_EQ(progress().medals, medals);
    EXPECT_EQ(data().ResearchedLabCount(), labs);
    ExpectBattleGoesOn();
}

TEST_F(PopupJourneyTest, QuittingAlwaysSavesAndCallsThePlayerBackOnlyIfAllowed) {
    for (const bool push : {true, false}) {
        Start([](UserData& data) { SetStage(data, 50); });
        Tap(MainButton::Option);
        if (!push) Tap(PopupButton::Push);
        game->Back();
        // This shot is the change that has to survive: the HQ attack is counted once, and the
        // count is read again after the restart.
        TapField();
        game->Back();
        const std::string gold = battle().DrawDoubleNumberText(data().rewardGold * 1.5);
        const std::string comeBack(battle().layer->getString(StringId::NotificationReturn));
        Tap(PopupButton::DialogLeft);
        ASSERT_TRUE(game->Ended());
        // The first notice speaks of the gold, the second asks the player back.
        std::map<std::string, std::string> notices;
        for (const headless::HostCall& call : game->TakeCalls()) {
            if (call.method.starts_with("startPushTimer"))
                notices[call.method] = std::get<std::string>(call.argument);
        }
        EXPECT_EQ(notices.size(), push ? 2U : 0U);
        if (push) {
            EXPECT_THAT(notices["startPushTimer1"], testing::HasSubstr(gold));
            EXPECT_EQ(notices["startPushTimer2"], comeBack);
        }
        EXPECT_EQ(progress().pushTimersSet, push);
        battle().Dispose();
        // Disposing of the battle a second time must be harmless and must not spoil what was
        // saved.
        battle().Dispose();
        Restart();
        EXPECT_EQ(data().achieveData[AchieveHqAttack].progress, 1);
    }
}

TEST_F(PopupJourneyTest, TheSleepScreenIsSilentButSavesThePlayersOwnSettings) {
    // Sleep silences the music, and waking brings it back only if it was on.
    for (const bool musicOff : {true, false}) {
        SCOPED_TRACE(musicOff ? "music off" : "effects off");
        Start([musicOff](UserData& data) {
            data.optionData.musicOff = musicOff;
            data.optionData.effectsOff = !musicOff;
        });
        Tap(MainButton::Option);
        Tap(PopupButton::Sleep);
        EXPECT_TRUE(audio.music.empty());
        game->Back();
        // After waking, the music plays again only in the pass where the player had it on.
        EXPECT_EQ(audio.music.empty(), musicOff);
        EXPECT_EQ(data().optionData.musicOff, musicOff);
        EXPECT_EQ(data().optionData.effectsOff, !musicOff);
    }

    Tap(MainButton::Option);
    // The last pass left the effects off and the music on, so this tap turns the effects back on.
    // Both are then on when the game is saved during sleep, and the silence of the sleep screen
    // must not reach the file.
    Tap(PopupButton::Effects);
    Tap(PopupButton::Sleep);
    data().Save();
    Restart();
    EXPECT_FALSE(data().optionData.musicOff);
    EXPECT_FALSE(data().optionData.effectsOff);
}

}  // namespace
