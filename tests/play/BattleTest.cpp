/*
 * Plays the battle through the rig's touches, keys and frames, and checks what a kill, a boss, a
 * chapter, the panels, the saves and a restart leave behind. A test usually starts a game from
 * prepared UserData, brings about one event, and then looks at the progress in memory, the sprites
 * of the last frame, the sounds and host calls, or the file as written. The wait between a kill
 * and the next enemy matters throughout: the gold and the next wave come at its end, so many tests
 * act within it. Start replaces the running game, which lets one test go through a table of cases,
 * while Restart goes on from what was saved.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <utility>

#include "data/SaveImage.h"
#include "play/PlayTest.h"

namespace {

using BattleTest = PlayTest;

// What a save fixes about the place in the battle. It is compared as a whole, so a file that has
// the new gold but still the old wave equals neither the state before a kill nor the one after.
struct Position {
    int stage = 0;
    int wave = 0;
    BossState bossState = BossStateWaves;
    double gold = 0;

    bool operator==(const Position&) const = default;
};

Position SavedPosition(BattleRig& rig) {
    // Decodes the file last written instead of asking the game, so it shows what a restart would
    // find. Something must have been saved before; at() throws otherwise.
    const GameData saved = DecodeProgress(rig.files.written.at("vrdata.qvd"), rig.data().heroCount)->game;
    return {saved.stage, saved.wave, saved.bossState, StoredGold(saved)};
}

// Where a restart would begin: before the kill, or after what it leads to.
TEST_F(BattleTest, AKillReachesTheFileInOneWriteWithWhatItLeadsTo) {
    const struct {
        const char* what;
        int stage;
        int wave;
    } kills[] = {{"a wave", 4, 3},
                 {"the last wave", 4, kLastNormalWave},
                 {"a boss", 5, kBossWave},
                 {"the boss of a chapter", kStagesPerChapter, kBossWave}};
    for (const auto& [what, stage, wave] : kills) {
        SCOPED_TRACE(what);
        Start([stage, wave](UserData& data) {
            SetStage(data, stage);
            SetGold(data, 1000);
            if (wave == kBossWave) SetBossFight(data);
            data.gameData.wave = wave;
        });
        const Position before = SavedPosition(*this);
        DestroyEnemy();
        std::vector<Position> written;
        // The condition doubles as a probe: each time RunUntil asks it, it notes what the file
        // holds and compares the gold in memory with it. It ends once a living enemy is there and
        // no popup covers it.
        RunUntil(
            [&] {
                written.push_back(SavedPosition(*this));
                EXPECT_EQ(written.back().gold, StoredGold(progress())) << "gold that is not in the file";
                return battle().gameStatus == GameStatus::Battle && !battle().popup.IsOpen();
            },
            900);
        // The last probe counts as the outcome, and every earlier one must equal either it or the
        // state before. A third state would mean that the kill was saved in parts.
        const Position after = written.back();
        EXPECT_GT(after.gold, before.gold);
        EXPECT_NE(std::pair(after.stage, after.wave), std::pair(before.stage, before.wave));
        for (std::size_t frame = 0; frame < written.size(); ++frame) {
            EXPECT_TRUE(written[frame] == before || written[frame] == after) << "frame " << frame;
        }
    }
}

TEST_F(BattleTest, ARestartJustAfterAKillFightsItAgainAndAClosedWindowKeepsIt) {
    for (const bool closed : {false, true}) {
        Start([](UserData& data) {
            SetStage(data, 5);
            SetBossFight(data);
        });
        const double gold = data().gold;
        const double won = gold + data().bossGold;
        DestroyEnemy();
        // Three frames are well within the wait for the next enemy, so the kill has not been saved
        // yet; closing the window has to settle it.
        Frames(3);
        if (closed) game->Close();
        Restart();
        // Without the close, stage 5 and its boss are back with the old gold. With it, stage 6
        // begins, and the gold has lost its fraction on the way through the file.
        EXPECT_EQ(
            std::tuple(progress().stage, progress().bossState, data().gold),
            closed ? std::tuple(6, BossStateWaves, std::trunc(won)) : std::tuple(5, BossStateFight, gold));
    }
}

// Between the boss's fall and the next stage, a purchase or the like saves the boss still to fight.
TEST_F(BattleTest, ABossIsCountedAndReportedWithTheNextStageSoThatARestartBeforeItCountsItOnce) {
    Start([](UserData& data) {
        SetStage(data, 5);
        SetBossFight(data);
    });
    // Drops the calls made by the start, so that they are not counted at the end.
    game->TakeCalls();
    DestroyEnemy();
    ASSERT_TRUE(RunUntil([this] { return battle().gameStatus == GameStatus::StageClear; }));
    // Stands in for any save that falls into this gap. The file must still hold the boss, and the
    // achievement must not count it yet.
    data().Save();
    Restart();
    ASSERT_EQ(progress().bossState, BossStateFight);
    EXPECT_EQ(data().achieveData[AchieveBossKill].progress, 0);

    DestroyEnemy();
    ASSERT_TRUE(RunUntil([this] { return progress().stage == 6; }));
    Restart();
    EXPECT_EQ(data().achieveData[AchieveBossKill].progress, 1);
    // The boss has fallen twice, but the stage was passed once, and so there is one report.
    EXPECT_EQ(CallsOf("setStringStage").size(), 1U);
}

TEST_F(BattleTest, QuitJustAfterAKillKeepsItWithWhatItLeadsTo) {
    Start([](UserData& data) {
        SetStage(data, 5);
        SetBossFight(data);
    });
    const double won = data().gold + data().bossGold;
    DestroyEnemy();
    ASSERT_EQ(battle().gameStatus, GameStatus::EnemyDown);
    // The key opens the dialog, and its left button confirms that the player wants to leave.
    game->Back();
    Tap(PopupButton::DialogLeft);
    ASSERT_TRUE(game->Ended());
    Restart();
    EXPECT_EQ(std::tuple(progress().stage, progress().bossState, data().gold),
              std::tuple(6, BossStateWaves, std::trunc(won)));
}

TEST_F(BattleTest, TapsDestroyTheFirstEnemyWhoseGoldIsSavedAndTheNextComesTwelveFramesLater) {
    Start();
    // The first enemy may be of the special kind, which pays another reward, so the expected gold
    // is chosen by what actually stands there. It is noted now, since the next enemy may change
    // it.
    const bool truck = battle().Enemy().kind == EnemyKindSpecial;
    const double reward = truck ? data().truckGold : data().rewardGold;
    // The limit ends the loop even if taps do no harm; the check of the status then fails.
    for (int taps = 0; taps < 100 && data().curHP > 0; ++taps) {
        TapField();
    }
    ASSERT_EQ(battle().gameStatus, GameStatus::EnemyDown);
    EXPECT_EQ(data().gold, 0) << "the gold comes with the next enemy";
    EXPECT_TRUE(battle().newNotice[TabIndex(MenuTab::Hq)]);
    // Eleven frames change nothing and the twelfth brings the next enemy, which fixes the wait
    // exactly.
    Frames(11);
    EXPECT_EQ(progress().wave, 1);
    Frames(1);
    EXPECT_EQ(progress().wave, 2);
    EXPECT_EQ(data().curHP, data().enemyHP);
    EXPECT_EQ(data().gold, reward);

    Restart();
    // In memory the reward is exact, while the file gives it back without its fraction.
    EXPECT_EQ(data().gold, std::trunc(reward));
    EXPECT_EQ(progress().wave, 2);
    EXPECT_GT(data().achieveData[AchieveHqAttack].progress, 0);
}

// Only the very first kill of a new game points to the first upgrade; each of these differs from it in one
// way.
TEST_F(BattleTest, OnlyTheFirstKillOfANewGameMarksTheMachineGunsAsNew) {
    const struct {
        const char* what;
        int promotions;
        int stage;
        int wave;
        BossState bossState;
        bool marked;
    } kills[] = {
        {"the first enemy", 0, 1, 1, BossStateWaves, true},
        {"the first enemy after a promotion", 1, 1, 1, BossStateWaves, false},
        {"the first enemy of the second stage", 0, 2, 1, BossStateWaves, false},
        {"the second enemy", 0, 1, 2, BossStateWaves, false},
        {"the first enemy after a lost boss", 0, 1, 1, BossStateFailed, false},
    };
    for (const auto& [what, promotions, stage, wave, bossState, marked] : kills) {
        SCOPED_TRACE(what);
        Start([&](UserData& data) {
            SetStage(data, stage);
            data.gameData.promotions = promotions;
            data.gameData.wave = wave;
            data.gameData.bossState = bossState;
            // The boss that was lost is called back from its slot.
            if (bossState == BossStateFailed) data.gameData.lastBossSlot = kFirstBossSlot;
        });
        // The start may have set marks of its own. They are cleared so that what is found
        // afterwards comes from the kill.
        battle().newNotice = {};
        data().hqData[HqMachineGuns].isNew = false;
        DestroyEnemy();
        // The marks are also looked for in the picture, and that needs a frame drawn after the
        // kill.
        Frames(1);
        EXPECT_EQ(battle().newNotice[TabIndex(MenuTab::Hq)], marked);
        EXPECT_EQ(data().hqData[HqMachineGuns].isNew, marked);
        const engine::Point tab = battle().MainButtons[MainButton::HqTab].pos;
        // The other tabs may carry the same badge, so its name is not enough: it must also lie
        // within 100 units of the HQ tab.
        EXPECT_EQ(std::ranges::any_of(
                      game->LastFrame().sprites,
                      [&](const engine::Sprite& sprite) {
                          return sprite.texture && sprite.texture->name.ends_with("/new.qvi") &&
                                 std::hypot(sprite.position.x - tab.x, sprite.position.y - tab.y) < 100;
                      }),
                  marked)
            << "the badge on the HQ tab";
    }
}

TEST_F(BattleTest, AnAchievementWhoseGoalTapsPassWhileTheNextEnemyIsAwaitedIsStillAnnounced) {
    Start();
    DestroyEnemy();
    ASSERT_EQ(battle().gameStatus, GameStatus::EnemyDown);
    AchieveData& taps = data().achieveData[AchieveHqAttack];
    // One short of the goal: the first tap reaches it and the second goes past it, both while no
    // enemy is alive. An announcement that waits for the count to equal the goal at a later moment
    // would be missed.
    taps.progress = data().achieveReadData[taps.row].targetnum - 1;
    TapField();
    TapField();
    ASSERT_TRUE(RunUntil([this] { return battle().gameStatus == GameStatus::Battle; }));
    Frames(1);
    EXPECT_TRUE(ShowsMessage(StringId::MessageAchievementReached));
    EXPECT_TRUE(battle().newNotice[TabIndex(MenuTab::Achieve)]);
}

TEST_F(BattleTest, TanksFightOnWithoutTaps) {
    Start([](UserData& data) { SetLateGame(data, 400, 20); });
    // The tanks have to beat the rest of stage 20 by themselves within 3000 frames; the field is
    // never tapped.
    EXPECT_TRUE(RunUntil([this] { return progress().stage == 21; }, 3000));
    EXPECT_TRUE(Played("sfx_tank1_fire"));
}

TEST_F(BattleTest, ABossLostOnTimeOrByRetreatCanBeCalledAgainAndWon) {
    Start([](UserData& data) { data.gameData.wave = kLastNormalWave; });
    WinWave();
    ASSERT_EQ(progress().bossState, BossStateFight);
    EXPECT_EQ(audio.music, "Sound/bgm_boss.mp3");
    const int boss = progress().enemySlot;

    Skip(15 * kSecondMs);
    // Half of the thirty seconds are gone here, and the bar must be between 161 and 165 wide.
    EXPECT_NEAR(FindSprite("top_gage_time")->textureRect.width, 163, 2);
    // Stops half a second short of the limit, at 29.5 seconds, so that the next half second is the
    // one that loses the boss.
    Skip(15 * kSecondMs - 500);
    EXPECT_EQ(progress().bossState, BossStateFight) << "the boss has thirty seconds";
    Skip(500);
    EXPECT_EQ(progress().bossState, BossStateFailed);
    EXPECT_FALSE(battle().particles.particleSlots[Index(ParticleId::BossMark)].active);
    // After a lost boss the last wave leads back to the first one, not to a new fight.
    for (int wave = 1; wave <= kLastNormalWave; ++wave) {
        WinWave();
    }
    EXPECT_EQ(progress().wave, 1) << "the waves go round without a boss";

    // Smoke is started by hand, so that calling the boss has something to clear away.
    battle().StartParticle(ParticleId::Smoke, battle().EnemyPoint());
    Tap(MainButton::BossCall);
    EXPECT_FALSE(battle().particles.particleSlots[Index(ParticleId::Smoke)].active)
        << "the boss comes unhurt";
    // The call brings back the same boss, with full health and the full time.
    EXPECT_EQ(progress().enemySlot, boss);
    EXPECT_EQ(data().curHP, data().bossHP);
    EXPECT_EQ(battle().timers[TimerId::BossLimit].initial, 30 * kSecondMs);
    Tap(MainButton::Retreat);
    EXPECT_EQ(progress().bossState, BossStateFailed);

    // The lost boss is part of what is saved, so it can still be called after a restart.
    Restart();
    Tap(MainButton::BossCall);
    EXPECT_EQ(battle().timers[TimerId::BossLimit].initial, 30 * kSecondMs);
    const double gold = data().gold + data().bossGold;
    DestroyEnemy();
    // The boss is already down when the retreat is tapped, and the win must stand. Fourteen frames
    // are enough for the twelve that the next enemy takes.
    Tap(MainButton::Retreat);
    Frames(14);
    EXPECT_EQ(progress().stage, 2) << "a retreat from a destroyed boss is ignored";
    EXPECT_FALSE(battle().MainButtons[MainButton::Retreat].shown);
    EXPECT_EQ(data().gold, gold);
    EXPECT_NE(audio.music, "Sound/bgm_boss.mp3");
}

// The boss is called only against a living enemy: a call while one falls would count the boss as beaten.
TEST_F(BattleTest, TheBossCannotBeCalledWhileAnEnemyFalls) {
    Start([](UserData& data) {
        SetStage(data, 5);
        data.gameData.bossState = BossStateFailed;
        // A lost boss is called back from its slot, so this state is not complete without one.
        data.gameData.lastBossSlot = kFirstBossSlot;
    });
    DestroyEnemy();
    ASSERT_EQ(battle().gameStatus, GameStatus::EnemyDown);
    Tap(MainButton::BossCall);
    EXPECT_EQ(progress().bossState, BossStateFailed);
    RunUntil([this] { return battle().gameStatus == GameStatus::Battle; });
    // The enemy that fell counts as an ordinary kill: the wave goes from 1 to 2, and the boss is
    // still waiting to be called.
    EXPECT_EQ(std::tuple(progress().stage, progress().wave, progress().bossState),
              std::tuple(5, 2, BossStateFailed));
}

TEST_F(BattleTest, NineWavesBringTheBossAndAFightThatARestartFindsStartsAfresh) {
    Start();
    // Eight wins lead from wave 1 to wave 9 with no boss in between; the ninth, below, opens the
    // fight.
    for (int wave = 1; wave < 9; ++wave) {
        WinWave();
        EXPECT_EQ(std::pair(progress().wave, progress().bossState), std::pair(wave + 1, BossStateWaves));
    }
    WinWave();
    EXPECT_EQ(std::pair(progress().wave, progress().bossState), std::pair(10, BossStateFight));
    // Ten seconds of the fight are used up, yet after the restart the timer starts from thirty
    // again and not from twenty.
    Skip(10 * kSecondMs);
    Restart();
    EXPECT_EQ(progress().bossState, BossStateFight);
    EXPECT_EQ(battle().timers[TimerId::BossLimit].initial, 30 * kSecondMs);
}

TEST_F(BattleTest, EachEventCountsOnceTowardsItsAchievement) {
    // Each row names the counter, the state it needs and the event. An empty preparation leaves
    // the game as it starts.
    const struct {
        const char* what;
        AchieveKind kind;
        Preparation prepare;
        std::function<void(BattleTest&)> event;
    } events[] = {
        {"a tap", AchieveHqAttack, {}, [](BattleTest& test) { test.TapField(); }},
        {"a wave's enemy destroyed", AchieveTotalKill, {}, [](BattleTest& test) { test.WinWave(); }},
        {"a boss destroyed", AchieveBossKill, SetBossFight, [](BattleTest& test) { test.WinWave(); }},
        {"a box taken", AchieveGetBox, {}, [](BattleTest& test) { test.CatchBox(); }},
        {"the attack boost", AchieveSkill1, [](UserData& data) { SetLateGame(data, 1); },
         [](BattleTest& test) { test.Tap(MainButton::Skill0); }},
        {"the gold rush", AchieveSkill2, [](UserData& data) { SetLateGame(data, 1); },
         [](BattleTest& test) { test.Tap(MainButton::Skill1); }},
        {"the air strike", AchieveSkill3, [](UserData& data) { SetLateGame(data, 1); },
         [](BattleTest& test) { test.Tap(MainButton::Skill2); }},
    };
    for (const auto& [what, kind, prepare, event] : events) {
        SCOPED_TRACE(what);
        Start(prepare);
        // The preparation may already have moved the counter, so the step is compared and not the
        // total.
        const int before = data().achieveData[kind].progress;
        event(*this);
        EXPECT_EQ(data().achieveData[kind].progress, before + 1);
    }

    // The stages count as the highest that has been cleared.
    Start([](UserData& data) {
        SetStage(data, 5);
        SetBossFight(data);
    });
    WinWave();
    // This counter takes the number of the stage instead of adding one: a single win on stage 5
    // makes it 5.
    EXPECT_EQ(data().achieveData[AchieveStageClear].progress, 5);
}

TEST_F(BattleTest, ABeatenBossOpensThePromotionAtStageThirtyFiveAndIsReportedAsEarlyUpToStageOneHundred) {
    const struct {
        int stage;
        bool promotion;
        bool early;
    } bosses[] = {{34, true, true}, {35, false, true}, {100, false, true}, {101, false, false}};
    // The four stages lie on both sides of the two limits. Beating 34 leads to stage 35 and opens
    // the promotion, beating 35 does not announce it again, and the early report ends between 100
    // and 101.
    for (const auto& [stage, promotion, early] : bosses) {
        SCOPED_TRACE(testing::Message() << "stage " << stage);
        Start([stage](UserData& data) {
            SetStage(data, stage);
            SetBossFight(data);
        });
        CallsOf("");
        WinWave();
        EXPECT_EQ(progress().stage, stage + 1);
        EXPECT_EQ(ShowsMessage(StringId::MessagePromotionOpen), promotion);
        EXPECT_EQ(battle().promotionNotice, promotion);
        EXPECT_EQ(CallsOf("igaWorksFirstTimeExperience").size(), early ? 1U : 0U);
    }
}

TEST_F(BattleTest, ANewChapterBringsOtherGroundAndEnemiesWithOrWithoutItsCard) {
    for (const bool underOptions : {false, true}) {
        Start([](UserData& data) {
            SetStage(data, kStagesPerChapter);
            SetBossFight(data);
        });
        const GroundType ground = data().CurrentField().ground;
        DestroyEnemy();
        // Opened while the boss falls, the options are in the way when the chapter changes. The
        // card is then left out, but the new ground and enemies must come all the same.
        if (underOptions) Tap(MainButton::Option);
        RunUntil([this] { return progress().stage > kStagesPerChapter; });
        EXPECT_EQ(battle().popup.popupId, underOptions ? PopupId::Option : PopupId::ChapterCard);
        if (!underOptions) {
            Frames(1);
            // Under the card the enemy is hidden while the headquarters are still drawn, so the
            // picture is not simply empty.
            EXPECT_FALSE(FindSprite("/Monster/")) << "no enemy under the card";
            EXPECT_TRUE(FindSprite("/Hq/"));
        }
        Settle();
        Frames(1);
        EXPECT_NE(data().CurrentField().ground, ground);
        EXPECT_TRUE(FindSprite(data().CurrentField().fieldType));
        const EnemyReadData& enemy = data().enemyReadData[battle().Enemy().row];
        // The ids are grouped by hundreds: 20200 to 20299 are the enemies expected after the first
        // chapter.
        EXPECT_EQ(enemy.id / 100, 202);
        EXPECT_TRUE(FindSprite("Monster/" + enemy.file));
        EXPECT_EQ(data().curHP, data().enemyHP);
    }
}

TEST_F(BattleTest, TheLastBossBeatenUnderTheOptionsLeadsBackToItsStageAndItsMusic) {
    Start([](UserData& data) {
        SetStage(data, kLastStage);
        SetBossFight(data);
    });
    DestroyEnemy();
    Tap(MainButton::Option);
    // Two frames more than the wait for the next enemy, so the outcome of the last boss is settled
    // while the options are still open.
    Frames(14);
    EXPECT_EQ(progress().stage, kLastStage);
    EXPECT_EQ(data().curHP, data().enemyHP);
    EXPECT_TRUE(audio.musicLoops);
}

TEST_F(BattleTest, AfterTheEndingTheLastStageGoesOnOnTheGroundThatIsShown) {
    // With no popup the ending shows; the others hide it.
    for (const PopupId popup : {PopupId::None, PopupId::Option, PopupId::Promotion, PopupId::BlackOut}) {
        SCOPED_TRACE(Index(popup));
        Start([](UserData& data) {
            SetStage(data, kLastStage);
            SetBossFight(data);
        });
        const int field = progress().fieldRow;
        DestroyEnemy();
        // Opened during the fall, so that the popup is already there when the ending would come.
        if (popup != PopupId::None) battle().InitPopup(popup);
        ASSERT_TRUE(RunUntil([this] { return battle().gameStatus == GameStatus::Battle; }));
        // Back closes the popup that was opened here. The ending is left to close by itself.
        if (popup != PopupId::None) game->Back();
        ASSERT_TRUE(RunUntil([this] { return !battle().popup.IsOpen(); }));
        Frames(1);
        EXPECT_EQ(progress().stage, kLastStage);
        // There is no chapter after the last one, so the field must stay the same in the data and
        // in the picture.
        EXPECT_EQ(progress().fieldRow, field);
        EXPECT_TRUE(FindSprite(data().CurrentField().fieldType));
    }
}

TEST_F(BattleTest, AShellThatLandsOnAWreckLeavesNoSmokeForTheNextEnemy) {
    Start([](UserData& data) { SetLateGame(data, 1); });
    // Taps until a shell of the light cannons is in the air. The enemy is then destroyed before it
    // lands, so it hits a wreck.
    RunUntil([this] {
        TapField();
        return battle().timers[Nth(TimerId::HqShell0, HqLightCannons)].running;
    });
    WinWave();
    EXPECT_FALSE(battle().enemySmoke);
    EXPECT_FALSE(battle().particles.particleSlots[Index(ParticleId::Smoke)].active);
}

TEST_F(BattleTest, TheFreeLevelIsOneLevelWhateverStepsWereLastMade) {
    Start([](UserData& data) {
        SetStage(data, 500);
        SetTank(data, PassiveFreeLevel, 5);
    });
    // The preview is worked out for a hundred levels and not refreshed when the mode goes back to
    // one. A free level that used the numbers of the preview would then be far more than one.
    progress().upgradeMode = UpgradeModeHundred;
    data().RefreshHeroPreview(0);
    progress().upgradeMode = UpgradeModeOne;
    // A kill need not bring the free level, so there are up to 2000 tries, ending at the first
    // change.
    for (int kills = 0; kills < 2000 && data().heroData[0].level == 5; ++kills) {
        // One point of health and one of damage make each round a kill, and the reward is paid
        // directly, without waiting for frames.
        data().curHP = 1;
        if (battle().ChkDamage(1)) battle().PayKillReward();
    }
    EXPECT_EQ(data().heroData[0].level, 6);
}

// Each unlock is told, and its badge put on the tab where it can be bought.
TEST_F(BattleTest, AStageThatUnlocksAGunASkillOrATankMarksItsOwnTab) {
    // This first game serves to read the tables: the stages of the unlocks are taken from them and
    // not written down here.
    Start();
    const struct {
        const char* what;
        int stage;
        StringId message;
        MenuTab tab;
        MenuTab other;
    } unlocks[] = {
        {"a gun", data().hqReadData[HqLightCannons].unlock, StringId::MessageHqUnitAvailable, MenuTab::Hq,
         MenuTab::Tank},
        {"a skill", data().skillReadData[SkillAttackBoost].unlock, StringId::MessageSkillAvailable,
         MenuTab::Hq, MenuTab::Tank},
        {"a tank", data().TankOf(1).unlock, StringId::MessageTankAvailable, MenuTab::Tank, MenuTab::Hq},
    };
    for (const auto& [what, stage, message, tab, other] : unlocks) {
        SCOPED_TRACE(what);
        Start([stage](UserData& data) {
            // The boss of the stage before is beaten, so that the win itself reaches the stage
            // that unlocks.
            SetStage(data, stage - 1);
            SetBossFight(data);
        });
        battle().newNotice = {};
        WinWave();
        ASSERT_EQ(progress().stage, stage);
        EXPECT_TRUE(ShowsMessage(message));
        // Both tabs are checked, since a badge on the wrong one would send the player to a panel
        // without the new item.
        EXPECT_TRUE(battle().newNotice[TabIndex(tab)]);
        EXPECT_FALSE(battle().newNotice[TabIndex(other)]);
    }
}

// Of what the battle before it showed, nothing is left but the lab's badge for the new research.
TEST_F(BattleTest, APromotionStartsTheBattleAfreshAndMarksTheLabTab) {
    Start([](UserData& data) {
        SetStage(data, 50);
        SetBossFight(data);
    });
    // Leaves as much behind as possible before the promotion: all badges, the notice, the smoke,
    // the boss's cut-in and a message.
    battle().newNotice.fill(true);
    battle().promotionNotice = battle().enemySmoke = true;
    battle().InitBossCut();
    battle().SetInstanceMessage(StringId::MessageHqUnitBuilt);
    battle().SetPromotion();
    EXPECT_EQ(progress().stage, 1);
    // The third place is the lab's, and it must be the one badge left.
    EXPECT_EQ(battle().newNotice, (decltype(battle().newNotice){false, false, true, false, false}));
    EXPECT_FALSE(battle().promotionNotice);
    EXPECT_FALSE(battle().enemySmoke);
    EXPECT_EQ(battle().cutIn.cutInState, CutInState::Off);
    EXPECT_FALSE(ShowsMessage(StringId::MessageHqUnitBuilt));

    // The slots have been given other tanks, and show them once they are bought again.
    for (HeroData& tank : data().heroData) {
        // The promotion leaves the tanks to be bought again; a level of 1 counts as bought and
        // makes them appear.
        tank.level = 1;
    }
    Frames(1);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_TRUE(FindSprite("Hero/" + data().TankOf(slot).file + ".qvi")) << "slot " << slot;
    }
}

TEST_F(BattleTest, ADragThatEndsOnATabOrABackKeyWhileAPanelSlidesChangesNoPanel) {
    Start();
    OpenTab(MenuTab::Hq);
    const engine::Point tab = battle().MainButtons[Nth(MainButton::HqTab, TabIndex(MenuTab::Tank))].pos;
    Drag({tab.x, 1300}, tab);
    // The finger is lifted right on the other tab. Because it was dragging, this must not count as
    // a tap there.
    game->Touch(engine::TouchEvent::Ended, tab);
    Frames(1);
    Settle();
    EXPECT_TRUE(battle().gamePause.Shows(MenuTab::Hq));

    Start();
    Tap(MainButton::HqTab);
    Frames(1);
    // Makes sure that the panel is still sliding; otherwise the key would close it in the ordinary
    // way and the test would prove nothing.
    ASSERT_TRUE(battle().IsMoving());
    game->Back();
    Settle();
    EXPECT_TRUE(battle().gamePause.Shows(MenuTab::Hq));
}

TEST_F(BattleTest, ACancelledDragDoesNotDeadenTheTabs) {
    Start();
    OpenTab(MenuTab::Hq);
    Drag({540, 1700}, {540, 1500});
    // A cancelled touch has no end on the screen. If the drag stayed on after it, the later taps
    // on tabs would be taken for part of it.
    game->Touch(engine::TouchEvent::Cancelled, {});
    game->Back();
    Settle();
    OpenTab(MenuTab::Tank);
    EXPECT_TRUE(battle().gamePause.Shows(MenuTab::Tank));
}

TEST_F(BattleTest, AListFollowsADragOfMoreThanTwentyUpToItsMarginAndAFlingThrowsItTenTimesAsFar) {
    const struct {
        float distance;
        bool follows;
        float pulled;
    } drags[] = {{20, false, 0}, {21, true, 21}, {400, true, 150}};
    // Twenty units are still a tap, 21 move the list by the full 21, and 400 are held at the
    // margin of 150.
    for (const auto& [distance, follows, pulled] : drags) {
        SCOPED_TRACE(testing::Message() << distance << " units down");
        Start();
        OpenTab(MenuTab::Hq);
        const float top = battle().list.listUpper;
        ASSERT_EQ(battle().list.listY, top);
        Drag({540, 1300}, {540, 1300 + distance}, 1);
        EXPECT_EQ(battle().drag.dragging, follows);
        EXPECT_EQ(battle().list.listTarget, top + pulled);
    }

    // Let go before the list has caught up, it is thrown ten times as far as it still had to go.
    Start();
    OpenTab(MenuTab::Hq);
    const float top = battle().list.listY;
    const engine::Point finger{540, 1500};
    game->Touch(engine::TouchEvent::Began, finger);
    // Both moves go to the same point, 30 above the start, and no frame runs in between, so the
    // list has not begun to follow. With 30 still to go, the throw is 300.
    for (int move = 0; move < 2; ++move) {
        game->Touch(engine::TouchEvent::Moved, finger + engine::Point{0, -30});
    }
    game->Touch(engine::TouchEvent::Ended, finger + engine::Point{0, -30});
    Frames(1);
    EXPECT_EQ(battle().list.listTarget, top - 300);
}

TEST_F(BattleTest, TheSavesOfOneTouchAreOneWrite) {
    Start([](UserData& data) { data.skillData[SkillGoldRush].level = 1; });
    Tap(MainButton::Skill1);
    // The smallest normal double above 0: the enemy is alive, yet the next hit destroys it.
    data().curHP = std::numeric_limits<double>::min();
    // The count of taps is at the number needed, so the same tap also pays out. The payment and
    // the kill each change what is saved, and still there may be one write.
    data().hqData[HqMachineGuns].tapCount = data().getHqNeedTab(HqMachineGuns);
    const int writes = files.writeCount;
    TapField();
    ASSERT_EQ(data().curHP, 0) << "the tap and the kill have both paid";
    EXPECT_EQ(files.writeCount, writes + 1);
}

TEST_F(BattleTest, ABattleThatHasAskedForAnotherScreenSavesNothingMore) {
    Start([](UserData& data) { SetLateGame(data, 400, 20); });
    data().curHP = std::numeric_limits<double>::min();
    // From here on the battle is as good as left. A save now could write its old state over what
    // the next screen starts from.
    battle().nextScreen = ScreenId::Logo;
    const int writes = files.writeCount;
    // Tries touches, the key, passing time and updates again and again; each could otherwise kill
    // the enemy, open a popup or save.
    for (int step = 0; step < 20; ++step) {
        TapField();
        game->Back();
        game->Sleep(kSecondMs);
        EXPECT_EQ(battle().Update(), ScreenId::Logo);
    }
    // Leaving is the last chance to save, and it must keep quiet as well.
    battle().SaveOnLeave();
    EXPECT_FALSE(battle().popup.IsOpen());
    EXPECT_EQ(files.writeCount, writes);
}

TEST_F(BattleTest, ABattleThatIsQuittingTakesNoInput) {
    Start();
    // Set by hand, as if the player had already confirmed, so that the tap and the key find a
    // battle that is on its way out.
    battle().quitting = true;
    Tap(MainButton::Option);
    game->Back();
    EXPECT_FALSE(battle().popup.IsOpen());
}

TEST_F(BattleTest, TheLoadingBarFillsACellAFrameAndTheBattleBeginsOnTheEleventhFrame) {
    Start();
    battle().RestartGame();
    const auto filledCells = [this] {
        return std::ranges::count_if(game->LastFrame().sprites, [](const engine::Sprite& sprite) {
            return sprite.texture && sprite.texture->name.find("loading02") != std::string::npos;
        });
    };
    // The bar is full on the tenth frame while the game is still loading; the battle begins one
    // frame after that.
    for (int frame = 1; frame <= 10; ++frame) {
        Frames(1);
        EXPECT_TRUE(battle().loading);
        EXPECT_EQ(filledCells(), frame);
    }
    // Ten cells in a row, 47 apart, from 211 left of the middle.
    std::vector<float> cells;
    for (const engine::Sprite& sprite : game->LastFrame().sprites) {
        if (sprite.texture && sprite.texture->name.find("loading01") != std::string::npos) {
            cells.push_back(sprite.position.x);
        }
    }
    ASSERT_EQ(cells.size(), 10U);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        // The first cell is at -211 and the tenth at -211 + 9 * 47 = 212, so the row lies evenly
        // about the middle.
        EXPECT_EQ(cells[cell], battle().at.Top(-211 + 47.0F * static_cast<float>(cell), 0).x)
            << "cell " << cell;
    }
    Frames(1);
    EXPECT_FALSE(battle().loading);
}

TEST_F(BattleTest, RestartingOrDisposingHalfWayThroughLoadingIsSafe) {
    Start();
    OpenTab(MenuTab::Hq);
    battle().RestartGame();
    // Two of the eleven frames of loading have passed, so some things are loaded and others are
    // not when the battle is disposed of and begun again.
    Frames(2);
    battle().Dispose();
    battle().RestartGame();
    // One frame more than loading takes. A count left over from the broken-off start would show
    // here or in the wave that follows.
    Frames(12);
    WinWave();
    EXPECT_EQ(progress().wave, 2);
}

// Where a restart begins, and the boss that the chapter's enemies follow: none, in a chapter just begun.
struct Begun {
    int stage = 0;
    int chapter = 0;
    int lastBossSlot = 0;

    bool operator==(const Begun&) const = default;
};

// Quit, or a closed window, in the frames between a chapter's last boss falling and the next enemy: a card
// opened then would never be seen, so the chapter changes at once, and after the last boss the last stage is
// fought again, as when a full-screen popup covers them.
TEST_F(BattleTest, LeavingJustAfterAChaptersLastBossBeginsWhatItsCardWouldHave) {
    // An ASSERT in here leaves just the lambda and not the test, which is why the later calls are
    // wrapped in ASSERT_NO_FATAL_FAILURE.
    const auto beatBoss = [this](int stage) {
        Start([stage](UserData& data) {
            SetStage(data, stage);
            SetBossFight(data);
        });
        DestroyEnemy();
        ASSERT_EQ(battle().gameStatus, GameStatus::EnemyDown);
    };
    const auto begun = [this] {
        // Reading the outcome restarts the game, so this has to come last in a case.
        Restart();
        return Begun{progress().stage, progress().chapter, progress().lastBossSlot};
    };
    for (const int stage : {kStagesPerChapter, kLastStage}) {
        beatBoss(stage);
        // The first run is the measure: the card opens, closes by itself, and a restart then gives
        // the state that the two ways of leaving have to match.
        ASSERT_TRUE(RunUntil([this] { return battle().popup.IsOpen(); }));
        ASSERT_TRUE(RunUntil([this] { return !battle().popup.IsOpen(); }, 900));
        const Begun afterTheCard = begun();
        for (const bool quit : {true, false}) {
            SCOPED_TRACE(testing::Message() << "stage " << stage << (quit ? ", quit" : ", window closed"));
            ASSERT_NO_FATAL_FAILURE(beatBoss(stage));
            if (quit) {
                game->Back();
                // The words are copied while the dialog is open, to compare them with what is sent
                // after it has been confirmed.
                const std::array<std::string, 2> notices{
                    battle().PopupString[DialogText::FirstFree].text,
                    battle().PopupString[Nth(DialogText::FirstFree, 1)].text};
                // Clears the calls made so far, so that the notices found below come from the quit
                // alone.
                game->TakeCalls();
                Tap(PopupButton::DialogLeft);
                std::vector<std::string> sent;
                for (const headless::HostCall& call : game->TakeCalls()) {
                    if (call.method.starts_with("startPushTimer"))
                        sent.push_back(std::get<std::string>(call.argument));
                }
                EXPECT_THAT(notices, testing::Each(testing::Not(testing::IsEmpty())));
                // Compares number, order and words: exactly these two notices, the first one
                // first.
                EXPECT_THAT(sent, testing::ElementsAreArray(notices)) << "both notices, with their words";
            } else {
                game->Close();
            }
            ASSERT_TRUE(game->Ended());
            // No card was shown in this run, yet stage, chapter and last boss must be the same as
            // after the card.
            EXPECT_EQ(begun(), afterTheCard);
        }
    }
}

}  // namespace
