// What runs on the wall clock: skills, boosts, the rewards for coming back, boxes and videos.
#include <set>

#include "battle/TextFormat.h"
#include "framework/FileSystem.h"
#include "play/PopupTest.h"

namespace {

// Stamps saved data with chosen moments, moves the manual clock, and checks what a restart or a
// running battle makes of the time between. Start() prepares the user data, Restart() closes the
// game for a span and loads it again, and Skip() lets a span pass while it runs. The toasts of a
// start hold the battle back, so many tests close them before they act or count gems. Several
// spans are picked around the limits of 32-bit milliseconds: about 24.9 days for a signed value
// and 49.7 for an unsigned one.
constexpr std::int64_t kLongDayMs = kDayMs;
constexpr std::string_view kProgressFile = "vrdata.qvd";
// Where an image keeps the moment of its save, the low half first.
constexpr int kSaveMomentOffset = 134;

struct RewardTest : PopupTest {
    // Waits until no popup is open and the pending step has come to the daily reward, so offline
    // gold has had its turn before. The result of the wait is dropped: if it times out, that shows
    // only in the checks that follow.
    void CloseToasts() {
        RunUntil(
            [this] { return !battle().popup.IsOpen() && battle().pendingStep == PendingStep::DailyReward; });
        Frames(1);
    }

    // Through the option popup, and on to the battle that the game starts again with it.
    void LoadCloudCopy() {
        // The host's answer has to be set before the popup asks for the copy. The old battle goes
        // away first, so both waits test GetBattle() for null, the second one before it touches
        // battle(). The assertions leave only this helper, so a caller has to check for a fatal
        // failure itself.
        game->Answer("isSignedIn", 1);
        Tap(MainButton::Option);
        Tap(PopupButton::CloudLoad);
        Tap(PopupButton::DialogRight);
        ASSERT_TRUE(RunUntil([this] { return !game->GetBattle(); }));
        ASSERT_TRUE(RunUntil([this] { return game->GetBattle() && !battle().loading; }, 900));
        Frames(1);
    }
};

// The two boosts get different lengths, 12 hours and 10 minutes, so a test can outlast the HQ's
// item while cross-fire still runs. Both start at the current moment.
void RunBothBoosts(UserData& data) {
    SetLateGame(data, 1);
    GameData& game = data.gameData;
    game.crossFireOn = game.hqAutoOn = true;
    game.crossFireRow = ShopRowCrossFire12Hours;
    game.hqAutoRow = ShopRowHqAuto10Min;
    game.crossFireTick = game.hqAutoTick = MultiTimer::GetNowMs();
}

TEST_F(RewardTest, BoostsRunOnAcrossARestartAndEndOnTime) {
    options.clockMs = (std::int64_t{400} << 32) + 1;  // The tick has its whole range before it.
    Start(RunBothBoosts);
    Restart(9 * kMinuteMs);
    // Nine of the ten minutes passed while the game was away, which leaves one. The 25 seconds of
    // tolerance take in the time that the start itself uses up.
    EXPECT_NEAR(battle().timers[TimerId::HqAuto].remaining, kMinuteMs, 25 * kSecondMs);
    EXPECT_TRUE(ShowsMessage(StringId::MessageHqAutoRunning));
    const ParticleSlot& crossFire = battle().particles.particleSlots[Index(ParticleId::CrossFire)];
    const HqData& guns = data().hqData[HqMachineGuns];
    EXPECT_TRUE(crossFire.active);
    EXPECT_EQ(crossFire.position, battle().at.Centre(guns.posX, guns.posY + 100));
    EXPECT_EQ(crossFire.scale, 2 * data().particleScale) << "twice the size of the others";
    CloseToasts();
    data().hqReadData[HqLightCannons].atktapmin = 0;
    TapField();
    // Forgets the shot of the tap by hand, so that a sound heard in the next 60 frames comes from
    // the item.
    audio.effects.clear();
    Frames(60);
    EXPECT_TRUE(Played("sfx_hq1_fire")) << "the HQ fires by itself";

    // The HQ's item had at most a minute left, while cross-fire still has more than eleven hours.
    // So one message has to go and the other has to stay.
    Skip(kMinuteMs);
    Frames(200);
    EXPECT_FALSE(progress().hqAutoOn);
    EXPECT_FALSE(ShowsMessage(StringId::MessageHqAutoRunning));
    EXPECT_TRUE(ShowsMessage(StringId::MessageCrossFireRunning));

    // 26 days are 2,246,400,000 ms, more than the 2,147,483,647 that a signed 32-bit value holds.
    // The 64-bit day keeps the product whole, and a difference cut to 32 signed bits would make
    // the boost look as if it had yet to start.
    Restart(26 * kLongDayMs);
    EXPECT_FALSE(progress().crossFireOn);
}

TEST_F(RewardTest, AnAbsenceOfAnyLengthPaysTheMostAndEndsWhatRan) {
    double most = 0;
    // Eight days are just past the week that is paid. 20 days fit a signed 32-bit count of
    // milliseconds, 30 days fit only an unsigned one, and 60 days fit neither.
    for (const std::int64_t days : {8, 20, 30, 60}) {
        SCOPED_TRACE(testing::Message() << days << " days");
        Start([](UserData& data) {
            RunBothBoosts(data);
            data.skillData[SkillGoldRush].state = SkillStateCooling;
            data.skillData[SkillGoldRush].cooldownTick = MultiTimer::GetNowMs();
        });
        const int gems = progress().gems;
        Restart(days * kLongDayMs);
        // The first round sets the amount that the longer absences have to match. It is 10,080
        // minutes at a tenth of a kill each, so a kill worth 10 gives 10,080 gold.
        if (most == 0) most = battle().offlineGold;
        EXPECT_GT(battle().offlineGold, 0);
        EXPECT_EQ(battle().offlineGold, most);
        EXPECT_DOUBLE_EQ(battle().offlineGold, 7 * 24 * 60 * data().rewardGold / 10) << "a week's worth";
        EXPECT_FALSE(progress().crossFireOn || progress().hqAutoOn);
        EXPECT_EQ(data().skillData[SkillGoldRush].state, SkillStateReady);
        CloseToasts();
        EXPECT_EQ(progress().gems - gems, data().dailyRewardGems[0]) << "the week of rewards starts over";
    }
}

TEST_F(RewardTest, TimeThatPassesWhileTheGameRunsCountsInFull) {
    for (const std::int64_t days : {2, 20, 30, 60}) {
        SCOPED_TRACE(testing::Message() << days << " days");
        Start(RunBothBoosts);
        CloseToasts();
        const int gems = progress().gems;
        // The game is not restarted here, so the running timers have to take the whole span in one
        // go. The gems were counted after the first toasts closed, so a gain can only come from a
        // reward that fell due in this span.
        Skip(days * kLongDayMs);
        Frames(1);
        EXPECT_FALSE(progress().crossFireOn || progress().hqAutoOn);
        CloseToasts();
        EXPECT_GT(progress().gems, gems) << "the daily reward is due again";
    }
}

TEST_F(RewardTest, StampsFromAClockThatWasAheadRunFromTheStartAndGiveNothingTwice) {
    constexpr std::uint32_t kFiveDaysMs = 5 * kDayMs;
    Start([](UserData& data) {
        RunBothBoosts(data);
        // The stamps lie five days ahead of the clock. Taken at their word, they would keep
        // cross-fire on for five and a half days; instead it counts its 12 hours from the first
        // start. It is still on after 11 hours and off after 13, and the reward is due after 25.
        data.gameData.crossFireTick += kFiveDaysMs;
        data.gameData.rewardTick += kFiveDaysMs;
    });
    EXPECT_TRUE(progress().crossFireOn);
    Restart(11 * kHourMs);
    EXPECT_TRUE(progress().crossFireOn);
    Restart(2 * kHourMs);
    EXPECT_FALSE(progress().crossFireOn) << "twelve hours after the first start";

    const int gems = progress().gems;
    Restart(12 * kHourMs);
    CloseToasts();
    EXPECT_GT(progress().gems, gems) << "a day after the first start";
}

// Both boosts, the video's cooldown and a skill's, today's reward and the last enemy, all stamped at one
// moment.
void StampEverything(UserData& data, std::int64_t moment) {
    // Has to come first, because it sets the ticks of both boosts to the current moment, and the
    // line with the other stamps then replaces them.
    RunBothBoosts(data);
    GameData& game = data.gameData;
    game.videoCooldown = true;
    game.lastEnemyTick = game.rewardTick = game.videoTick = game.crossFireTick = game.hqAutoTick = moment;
    data.skillData[SkillGoldRush].state = SkillStateCooling;
    data.skillData[SkillGoldRush].cooldownTick = moment;
}

// The file keeps only the low 32 bits of a stamp, and a save writes the stamps of the game as they stand,
// however far they lie from the save: a game left on for weeks, a clock set back, a copy loaded long after.
TEST_F(RewardTest, StampsFarFromTheirSaveComeBackOnTheirOwnSideThroughARestartOrACloudCopy) {
    // 24 and 26 days lie on either side of the 24.9 days at which the low 32 bits, read as a
    // signed difference, change their sign. A negative span puts the stamps before the save, a
    // positive one after it.
    const struct {
        const char* what;
        std::int64_t fromSaveMs;  // From the moment of the save that writes the file.
        bool longPast;
    } cases[] = {{"24 days before", -24 * kLongDayMs, true},
                 {"26 days before", -26 * kLongDayMs, true},
                 {"30 days after", 30 * kLongDayMs, false}};
    for (const auto& [what, fromSaveMs, longPast] : cases) {
        for (const bool cloud : {false, true}) {
            SCOPED_TRACE(testing::Message() << "stamps " << what << (cloud ? ", in a cloud copy" : ""));
            int gems = 0;
            if (cloud) {
                // The copy holds the stamps of its own moment, and is loaded so much later or earlier.
                Start([](UserData& data) { StampEverything(data, MultiTimer::GetNowMs()); });
                gems = progress().gems;
                data().Save(SaveTarget::Cloud);
                // The sign turns round because here the clock moves and not the stamps: stamps
                // that are to lie 24 days back need a start 24 days later, and those 30 days ahead
                // need one 30 days earlier.
                Restart(-fromSaveMs);
                // The restarted game pays its own rewards first. The copy is loaded only once
                // these are settled and the screen is at rest, so that the taps on the option
                // popup reach it.
                ASSERT_TRUE(RunUntil([this] {
                    return progress().rewardTaken && !battle().popup.IsOpen() && !battle().IsMoving();
                }));
                ASSERT_NO_FATAL_FAILURE(LoadCloudCopy());
            } else {
                // The gems are read inside the setup, before the battle of this start can add an
                // overdue daily reward to them. In the cloud case the stamps are fresh at the
                // first start, so there they can be read after it.
                Start([&gems, offset = fromSaveMs](UserData& data) {
                    StampEverything(data, MultiTimer::GetNowMs() + offset);
                    gems = data.gameData.gems;
                });
            }
            if (longPast) {
                // Seven days' worth, of a tenth of a normal enemy's gold a minute.
                EXPECT_DOUBLE_EQ(battle().offlineGold, 7 * 24 * 60 * data().rewardGold / 10);
                EXPECT_FALSE(progress().crossFireOn || progress().hqAutoOn || progress().videoCooldown);
                EXPECT_EQ(data().skillData[SkillGoldRush].state, SkillStateReady);
            } else {
                // Each counts from the start, in full.
                const auto& timers = battle().timers;
                EXPECT_EQ(battle().offlineGold, 0);
                // The lower bounds leave up to a minute for the start. A stamp ahead of the clock
                // is treated as if it had been set now, so cross-fire has its 12 hours again and
                // the HQ's item its 10 minutes.
                EXPECT_GT(timers[TimerId::CrossFire].remaining, 12 * kHourMs - kMinuteMs);
                EXPECT_GT(timers[TimerId::HqAuto].remaining, 9 * kMinuteMs);
                EXPECT_GT(timers[TimerId::VideoCooldown].remaining, 14 * kMinuteMs);
                EXPECT_GT(timers[TimerId::GoldRushCooldown].remaining,
                          data().getSkillLockInterval(SkillGoldRush) - kMinuteMs);
                EXPECT_GT(timers[TimerId::DailyReward].remaining, kLongDayMs - kMinuteMs);
            }
            CloseToasts();
            // Stamps long past make the first day's reward due. Stamps ahead start the day's
            // countdown over, so nothing is paid.
            EXPECT_EQ(progress().gems - gems, longPast ? data().dailyRewardGems[0] : 0);
        }
    }
}

// A machine without a clock battery saves in January 1970 until the network sets its clock. Those are moments
// like any other, so the file gives the same game at every later start: a week's gold, the reward of a week
// that starts over, and nothing that still runs.
TEST_F(RewardTest, AFileSavedOnAClockIn1970GivesTheSameGameAtEveryLaterStart) {
    // Ten days after the epoch are 864,000,000 ms, which fits in 32 bits, so the high half of the
    // saved moment is 0. The assertion below reads that half from offset 138.
    options.clockMs = 10 * kLongDayMs;
    Start([](UserData& data) { StampEverything(data, MultiTimer::GetNowMs()); });
    ASSERT_EQ(FileSystem::ByteToInt(files.written.at(std::string(kProgressFile)), kSaveMomentOffset + 4), 0)
        << "the save's moment has a high half of 0";
    // A copy, because the starts below write to files.written, and each of them has to begin from
    // the file of 1970.
    const headless::MemoryFiles::Directory saved = files.written;
    const int gems = progress().gems;
    // In 2024, and two of them just after the clock's low 32 bits have come round to those of the save.
    const std::int64_t lowBitsAgain = (std::int64_t{400} << 32) + options.clockMs;
    for (const std::int64_t startMs :
         {lowBitsAgain + 65 * std::int64_t{kMinuteMs}, lowBitsAgain + 2 * kLongDayMs,
          headless::ManualClock::kDefaultStartMs}) {
        SCOPED_TRACE(testing::Message() << "started at " << startMs);
        files.written = saved;
        // Restart() takes a span and not a moment, so the distance from the present clock is
        // passed.
        Restart(startMs - game->NowMs());
        EXPECT_DOUBLE_EQ(battle().offlineGold, 7 * 24 * 60 * data().rewardGold / 10);
        EXPECT_FALSE(progress().crossFireOn || progress().hqAutoOn || progress().videoCooldown);
        EXPECT_EQ(data().skillData[SkillGoldRush].state, SkillStateReady);
        CloseToasts();
        EXPECT_EQ(progress().gems - gems, data().dailyRewardGems[0]);
    }
}

// Until the next save the file would say that it runs, and a restart with the clock set back would run it.
TEST_F(RewardTest, ABoostOrTheVideosRestThatRunsOutIsSavedAsOverAtOnce) {
    // Each alone, on the first stage of a new game, where nothing else saves in the frame at which it runs
    // out.
    const struct {
        const char* what;
        void (*run)(GameData&);
    } cases[] = {{"both boosts of two minutes",
                  [](GameData& stored) {
                      stored.crossFireOn = stored.hqAutoOn = true;
                      stored.crossFireRow = ShopRowCrossFire2Min;
                      stored.hqAutoRow = ShopRowHqAuto2Min;
                      stored.crossFireTick = stored.hqAutoTick = MultiTimer::GetNowMs();
                  }},
                 {"the video's fifteen minutes of rest, two minutes from their end", [](GameData& stored) {
                      stored.videoCooldown = true;
                      // Thirteen of the fifteen minutes are over, which leaves two, as long as the
                      // boosts of the other case. One Skip() thus serves both.
                      stored.videoTick = MultiTimer::GetNowMs() - 13 * kMinuteMs;
                  }}};
    for (const auto& [what, run] : cases) {
        SCOPED_TRACE(what);
        Start([run](UserData& data) { run(data.gameData); });
        Skip(2 * kMinuteMs + kSecondMs);
        ASSERT_FALSE(progress().crossFireOn || progress().hqAutoOn || progress().videoCooldown);
        EXPECT_FALSE(battle().particles.particleSlots[Index(ParticleId::CrossFire)].active);
        // With the clock an hour back, the stamps lie in the future, and whatever the file still
        // had as running would count from its start again. It can only stay off if its end was
        // saved.
        Restart(-kHourMs);
        EXPECT_FALSE(progress().crossFireOn);
        EXPECT_FALSE(progress().hqAutoOn);
        EXPECT_FALSE(progress().videoCooldown);
    }
}

TEST_F(RewardTest, ASkillCoolsDownAcrossARestartAndOneInUseStartsItsCooldownOver) {
    Start([](UserData& data) { SetLateGame(data, 1); });
    const int cooldown = data().getSkillLockInterval(SkillAttackBoost);
    Tap(MainButton::Skill0);
    Skip(data().getSkillUseInterval(SkillAttackBoost));
    EXPECT_EQ(data().skillData[SkillAttackBoost].state, SkillStateCooling);
    Tap(MainButton::Skill1);
    // Saves one skill that is cooling down and one that is in use. The first keeps its stamp and
    // has 50 seconds less after the restart; the use of the second is not resumed, and its whole
    // cooldown begins.
    data().Save();

    Restart(50 * kSecondMs);
    EXPECT_NEAR(battle().timers[TimerId::AttackBoostCooldown].remaining, cooldown - 50 * kSecondMs,
                3 * kSecondMs);
    EXPECT_EQ(battle().timers[TimerId::GoldRushCooldown].initial, data().getSkillLockInterval(SkillGoldRush));
    CloseToasts();
    // More than what is left of the cooldown, so the button works again. The achievement then
    // counts two uses, the one before the restart and this one.
    Skip(cooldown);
    Tap(MainButton::Skill0);
    EXPECT_EQ(data().achieveData[AchieveSkill1].progress, 2);
}

// Saved as it begins, so that a restart finds what is left of it, even where nothing else has saved since.
TEST_F(RewardTest, ACooldownComesBackWithWhatIsLeftOfIt) {
    // Level 1 gives the skill its button. Otherwise this is a new game, in which little else would
    // cause a save.
    Start([](UserData& data) { data.skillData[SkillAttackBoost].level = 1; });
    Tap(MainButton::Skill0);
    Skip(data().getSkillUseInterval(SkillAttackBoost));
    ASSERT_EQ(data().skillData[SkillAttackBoost].state, SkillStateCooling);
    Restart(kMinuteMs);
    EXPECT_NEAR(battle().timers[TimerId::AttackBoostCooldown].remaining,
                data().getSkillLockInterval(SkillAttackBoost) - kMinuteMs, 3 * kSecondMs);
}

TEST_F(RewardTest, AFreeUseHoldsTheCooldownWhereItStood) {
    Start([](UserData& data) { SetLateGame(data, 1); });
    Tap(MainButton::Skill2);
    // The blast belongs to the 45th frame after the tap: 44 frames are still silent, and the next
    // one plays it.
    Frames(44);
    EXPECT_FALSE(Played("sfx_skill3_blast"));
    Frames(1);
    EXPECT_TRUE(Played("sfx_skill3_blast"));
    Frames(2);
    EXPECT_NE(data().shakeX, 0) << "the screen shakes sideways";
    EXPECT_EQ(data().shakeY, 0);
    Skip(kMinuteMs);
    EXPECT_EQ(data().shakeX, 0) << "and is back in place after a second";
    EXPECT_EQ(data().shakeY, 0);
    // Read after the skill's own cooldown has run for a while. The free strike then lasts 45
    // frames, and the values are compared exactly, because the cooldown must not move at all in
    // that time.
    const float left = battle().timers[TimerId::AirStrikeCooldown].remaining;
    battle().GetGiftBoxReward(GiftKind::AirStrike, 0);
    Frames(45);
    EXPECT_EQ(battle().timers[TimerId::AirStrikeCooldown].remaining, left);
}

TEST_F(RewardTest, OfflineGoldIsPaidOnceEvenWhenItsToastIsReplacedAndTheBattleWaitsForIt) {
    Start([](UserData& data) { SetStage(data, 20); });
    Restart(100 * kMinuteMs);
    ASSERT_EQ(battle().popup.popupId, PopupId::Reward);
    // 100 minutes at a tenth of a kill each make ten kills' worth. It is in the balance while the
    // toast is still open, and the same sum is checked after the toasts have closed, so showing it
    // a second time must not pay again.
    EXPECT_DOUBLE_EQ(data().gold, 10 * data().rewardGold);
    // Takes the place of the reward's toast. Once it is closed the toast has to come back, and
    // until that has gone too the battle stays in its start state.
    battle().InitPopup(PopupId::Exit);
    game->Back();
    Frames(1);
    EXPECT_EQ(battle().popup.popupId, PopupId::Reward);
    EXPECT_EQ(battle().gameStatus, GameStatus::Start);
    CloseToasts();
    EXPECT_DOUBLE_EQ(data().gold, 10 * data().rewardGold);
    EXPECT_EQ(battle().gameStatus, GameStatus::Battle);
}

// It is no kill's gold: the labs that multiply a kill's gold leave it as the toast says, down to the single
// piece that a first stage pays for a minute.
TEST_F(RewardTest, OfflineGoldReachesTheBalanceAsItsToastShowsIt) {
    // An enemy worth 10 pays 1 for each whole minute: 61 seconds hold one minute and give 1, 100
    // minutes give 100.
    for (const auto& [awayMs, gold] : {std::pair{61 * kSecondMs, 1}, {100 * kMinuteMs, 100}}) {
        SCOPED_TRACE(testing::Message() << awayMs / kSecondMs << " s away");
        Start([](UserData& data) {
            data.labData[LabKillGold].level = 1;
            data.labData[LabSoilGold].level = 1;
        });
        ASSERT_EQ(data().rewardGold, 10) << "an enemy of the first stage";
        ASSERT_TRUE(data().ChkLabPassive(LabKillGold));
        const double before = data().gold;
        Restart(awayMs);
        ASSERT_EQ(Open(), PopupId::Reward);
        Frames(1);
        EXPECT_TRUE(Shows(FormatText("%s %d", {battle().layer->getString(StringId::OfflineGold), gold})));
        EXPECT_EQ(data().gold - before, gold);
        ASSERT_TRUE(RunUntilClosed());
        EXPECT_TRUE(ShowsMessage(StringId::MessageOfflineGold)) << "and says so as it goes";
    }
}

TEST_F(RewardTest, OfflineGoldSurvivesAKillAtTheEndOfLoading) {
    Start([](UserData& data) { SetStage(data, 20); });
    // Sleep() and Launch() are used separately here, so that the game can be stopped again in the
    // very frame in which loading ends, before a toast is closed. The gold has to be in the
    // balance after the next start, and only once.
    game->Sleep(100 * kMinuteMs);
    game->Launch();
    RunUntil([this] { return game->GetBattle() && !battle().loading; });
    Restart();
    EXPECT_NEAR(data().gold, 10 * data().rewardGold, 1);
}

TEST_F(RewardTest, TheDailyRewardsGoOnFromDayToDayAndStartOverAfterAMissedOne) {
    Start();
    const auto gems = data().dailyRewardGems;
    const struct {
        std::int64_t awayMs;
        // Each span counts from the visit before. 23 hours are short of a day and pay nothing, two
        // more complete it and pay the first reward. 47 hours later the second is due, but 49
        // hours are more than two days, so the first comes again.
        int paid;
    } visits[] = {
        {23 * kHourMs, 0}, {2 * kHourMs, gems[0]}, {47 * kHourMs, gems[1]}, {49 * kHourMs, gems[0]}};
    for (const auto& [awayMs, paid] : visits) {
        const int before = progress().gems;
        Restart(awayMs);
        CloseToasts();
        EXPECT_EQ(progress().gems - before, paid) << awayMs / kHourMs << " hours later";
    }
}

TEST_F(RewardTest, AnAbsencePaysATenthOfAKillForEachWholeMinuteOfUpToAWeek) {
    constexpr std::uint32_t kDaySeconds = 24 * 60 * 60;
    Start();
    data().rewardGold = 1000;
    const struct {
        std::uint32_t seconds;
        double gold;
    } absences[] = {{61, 100},
                    {119, 100},
                    {120, 200},
                    {2 * kDaySeconds, 288'000},
                    {7 * kDaySeconds, 1'008'000},
                    {7 * kDaySeconds + 60, 1'008'000},
                    {30 * kDaySeconds, 1'008'000}};
    for (const auto& [seconds, gold] : absences) {
        EXPECT_DOUBLE_EQ(battle().GetLonginReward(seconds), gold) << seconds << " s";
    }

    // Only an absence of more than a minute pays at all, and then at least 1.
    for (const auto& [seconds, gold] : {std::pair{60, 0.0}, {61, 100.0}}) {
        // Exactly 60 seconds do not pay yet, although they are a whole minute; 61 do. Without gold
        // the offline step is passed over, and the daily reward is next.
        progress().lastEnemyTick = MultiTimer::GetNowMs() - seconds * kSecondMs;
        battle().ChkLoginTime();
        EXPECT_EQ(battle().offlineGold, gold) << seconds << " s";
        EXPECT_EQ(battle().pendingStep, gold > 0 ? PendingStep::OfflineReward : PendingStep::DailyReward);
    }
    data().rewardGold = 5;
    // A tenth of 5 is half a piece, which is raised to 1.
    EXPECT_EQ(battle().GetLonginReward(61), 1);
}

// Just before the time is up, and at it.
TEST_F(RewardTest, WhatRanWhenTheGameStoppedRunsOnForTheRestOfItsTime) {
    Start();
    GameData& saved = progress();
    int noRow = 0;
    const struct {
        const char* what;
        void (PlayTank::*restore)();
        // These are references into the live progress, so writing through an entry sets up the
        // very fields that its restore method reads. The method itself is a pointer to a member
        // and is called on the battle.
        bool& on;
        std::int64_t& since;
        int& row;
        int rowValue;
        TimerId timer;
        std::int64_t durationMs;
    } countdowns[] = {
        {"cross-fire, 2 minutes", &PlayTank::ChkCrossFireTime, saved.crossFireOn, saved.crossFireTick,
         saved.crossFireRow, ShopRowCrossFire2Min, TimerId::CrossFire, 2 * kMinuteMs},
        {"cross-fire, 10 minutes", &PlayTank::ChkCrossFireTime, saved.crossFireOn, saved.crossFireTick,
         saved.crossFireRow, ShopRowCrossFire10Min, TimerId::CrossFire, 10 * kMinuteMs},
        {"cross-fire, an hour", &PlayTank::ChkCrossFireTime, saved.crossFireOn, saved.crossFireTick,
         saved.crossFireRow, ShopRowCrossFire1Hour, TimerId::CrossFire, kHourMs},
        {"cross-fire, 12 hours", &PlayTank::ChkCrossFireTime, saved.crossFireOn, saved.crossFireTick,
         saved.crossFireRow, ShopRowCrossFire12Hours, TimerId::CrossFire, 12 * kHourMs},
        {"HQ auto, 2 minutes", &PlayTank::ChkHqAutoTime, saved.hqAutoOn, saved.hqAutoTick, saved.hqAutoRow,
         ShopRowHqAuto2Min, TimerId::HqAuto, 2 * kMinuteMs},
        {"HQ auto, 10 minutes", &PlayTank::ChkHqAutoTime, saved.hqAutoOn, saved.hqAutoTick, saved.hqAutoRow,
         ShopRowHqAuto10Min, TimerId::HqAuto, 10 * kMinuteMs},
        {"HQ auto, an hour", &PlayTank::ChkHqAutoTime, saved.hqAutoOn, saved.hqAutoTick, saved.hqAutoRow,
         ShopRowHqAuto1Hour, TimerId::HqAuto, kHourMs},
        {"HQ auto, 12 hours", &PlayTank::ChkHqAutoTime, saved.hqAutoOn, saved.hqAutoTick, saved.hqAutoRow,
         ShopRowHqAuto12Hours, TimerId::HqAuto, 12 * kHourMs},
        {"the video's rest", &PlayTank::ChkAdVideoTime, saved.videoCooldown, saved.videoTick, noRow, 0,
         TimerId::VideoCooldown, 15 * kMinuteMs},
        {"the day after a daily reward", &PlayTank::ChkTodayTime, saved.rewardTaken, saved.rewardTick, noRow,
         0, TimerId::DailyReward, 24 * kHourMs},
    };
    for (const auto& [what, restore, on, since, row, rowValue, timer, durationMs] : countdowns) {
        for (const std::int64_t leftMs : {kSecondMs, 0}) {
            SCOPED_TRACE(testing::Message() << what << ", " << leftMs << " ms left");
            on = true;
            row = rowValue;
            // For two minutes with a second left, the stamp lies 119 seconds back. With nothing
            // left it lies 120 seconds back, and the flag has to be cleared. No frame runs between
            // the stamp and the check, so what remains can be compared exactly.
            since = MultiTimer::GetNowMs() - durationMs + leftMs;
            (battle().*restore)();
            EXPECT_EQ(on, leftMs > 0);
            if (leftMs > 0) {
                EXPECT_EQ(battle().timers[timer].remaining, leftMs);
            }
        }
    }

    // Two days without a claim start the week of rewards over.
    for (const auto& [awayMs, day] : {std::pair{2 * kDayMs, 3}, {2 * kDayMs + kSecondMs, 0}}) {
        // Set again in each round, because the method may put it back to 0. Exactly two days still
        // keep day 3, and one second more loses it.
        saved.rewardDay = 3;
        saved.rewardTick = MultiTimer::GetNowMs() - awayMs;
        battle().ChkTodayTime();
        EXPECT_EQ(saved.rewardDay, day) << awayMs / kSecondMs << " s";
    }
}

TEST_F(RewardTest, ADailyRewardClaimedWhileTheGameRunsIsDueAgainADayLater) {
    Start([](UserData& data) {
        // Makes the first reward due at once, so that it is claimed while this game runs and its
        // stamp comes from the claim.
        data.gameData.rewardTaken = false;
        data.gameData.rewardTick = 0;
    });
    CloseToasts();
    const int gems = progress().gems;
    ASSERT_GT(gems, 0) << "the first day's reward";
    // The countdown itself may lag by a step of a tenth of a second.
    Skip(kDayMs - (MultiTimer::GetNowMs() - progress().rewardTick) - 500);
    EXPECT_EQ(progress().gems, gems);
    Skip(500 + 200);
    EXPECT_GT(progress().gems, gems);
}

TEST_F(RewardTest, TheFirstSixBoxesBringTheItemsTheSkillsAndAnOffer) {
    Start();
    // The boxes come in a fixed order: two items, then a free use of each skill, then the offer of
    // a video. The sixth opens a popup instead of giving something at once, and its gems arrive
    // when the video is done.
    for (const ShopRow row : {ShopRowCrossFire2Min, ShopRowHqAuto2Min}) {
        CatchBox();
        EXPECT_EQ(data().shopData[row].owned, 1);
    }
    for (int skill = 0; skill < kSkillCount; ++skill) {
        CatchBox();
        EXPECT_EQ(data().skillData[skill].state, SkillStateInUse);
    }
    CatchBox();
    ASSERT_EQ(battle().popup.popupId, PopupId::Supply);
    Tap(PopupButton::VideoLink);
    RunUntil([this] { return !battle().video.videoPending; });
    EXPECT_EQ(progress().gems, 5);
}

TEST_F(RewardTest, TheFirstBoxesComeInTheirOrderAndPayWhatTheirKindPromises) {
    Start([](UserData& data) {
        SetStage(data, 20);
        data.skillData[SkillGoldRush].level = 1;
    });
    // Starts the gold rush, for two reasons: the gold of the boxes must not be doubled by it, and
    // its free use must be missing from the kinds that are drawn further down. No frames run in
    // between, so it stays in use to the end.
    Tap(MainButton::Skill1);
    const double kill = data().rewardGold;
    const struct {
        int count;
        GiftKind kind;
        int gems;
        double gold;
    } boxes[] = {{0, GiftKind::FiveGems, 5, 0},
                 {1, GiftKind::ThreeGems, 3, 0},
                 {2, GiftKind::BigGold, 0, 5 * kill},
                 {3, GiftKind::Gold, 0, kill},
                 {9, GiftKind::FiveGems, 5, 0}};
    for (const auto& [count, kind, gems, gold] : boxes) {
        SCOPED_TRACE(testing::Message() << "box " << count);
        // The count decides the kind, so setting it reaches any place in the order without
        // catching the boxes before. The last entry takes it from 9 to 10, where the fixed order
        // ends and the draws below leave it.
        progress().supplyBoxCount = count;
        battle().SetGiftBoxReward();
        EXPECT_EQ(battle().supply.giftKind, kind);
        EXPECT_EQ(progress().supplyBoxCount, count + 1);
        const int gemsBefore = progress().gems;
        const double goldBefore = data().gold;
        battle().GetGiftBoxReward();
        EXPECT_EQ(progress().gems - gemsBefore, gems);
        EXPECT_DOUBLE_EQ(data().gold - goldBefore, gold) << "not doubled by the gold rush";
    }

    // From then on the kind is drawn, among those that need a video only while one can be shown and the
    // shop's video is not resting, and never a free use of a skill that is running.
    using enum GiftKind;
    const struct {
        const char* what;
        bool videoReady;
        bool resting;
    } offers[] = {{"without a video", false, false},
                  {"with a video", true, false},
                  {"with a video, during the shop video's rest", true, true}};
    for (const auto& [what, videoReady, resting] : offers) {
        SCOPED_TRACE(what);
        game->Answer("getAdVideoStatus", videoReady ? Index(AdVideoStatus::Ready) : 0);
        if (resting) battle().StartTimer(TimerId::VideoCooldown, 15 * kMinuteMs);
        std::set<GiftKind> drawn;
        // The kinds are drawn at random, so there are enough draws for each possible kind to turn
        // up. The sets have to be equal: a kind too many fails as well as one that is missing.
        for (int box = 0; box < 200; ++box) {
            battle().SetGiftBoxReward();
            drawn.insert(battle().supply.giftKind);
        }
        EXPECT_EQ(progress().supplyBoxCount, 10);
        std::set<GiftKind> expected = {Gold, CrossFire, HqAuto, AttackBoost, AirStrike};
        if (videoReady && !resting) expected.insert({FiveGems, ThreeGems, BigGold});
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(RewardTest, EachBoxSaysWhatItBroughtAndAnItemMarksTheShop) {
    using enum GiftKind;
    const struct {
        GiftKind kind;
        StringId message;
        // The shop row that is marked as new, or -1 for a box that brings no item.
        int newRow;
    } boxes[] = {{FiveGems, StringId::MessageSupplyReward, -1},
                 {ThreeGems, StringId::MessageSupplyReward, -1},
                 {BigGold, StringId::MessageSupplyReward, -1},
                 {Gold, StringId::MessageSupplyGold, -1},
                 {CrossFire, StringId::MessageCrossFireFound, ShopRowCrossFire2Min},
                 {HqAuto, StringId::MessageHqAutoFound, ShopRowHqAuto2Min},
                 {AttackBoost, StringId::MessageAttackBoostRunning, -1},
                 {GoldRush, StringId::MessageGoldRushRunning, -1},
                 {AirStrike, StringId::MessageAirStrike, -1}};
    for (const auto& [kind, message, newRow] : boxes) {
        SCOPED_TRACE(testing::Message() << "a box of kind " << Index(kind));
        // A new start for each kind, so that neither the shop's notice nor a message of the box
        // before is left over.
        Start([](UserData& data) { SetLateGame(data, 1); });
        battle().GetGiftBoxReward(kind, 100);
        EXPECT_TRUE(ShowsMessage(message));
        EXPECT_EQ(battle().newNotice[TabIndex(MenuTab::Shop)], newRow >= 0);
        if (newRow >= 0) {
            EXPECT_TRUE(data().shopData[newRow].isNew);
        }
    }
}

TEST_F(RewardTest, AFreeUseOfAReadySkillLeavesItReadyAgainAsTheUseEnds) {
    Start([](UserData& data) { SetLateGame(data, 1); });
    battle().GetGiftBoxReward(GiftKind::GoldRush, 0);
    Skip(data().getSkillUseInterval(SkillGoldRush));
    // A free use ends in a cooldown as well, but in one of only 10 ms when the skill was ready
    // before. Four frames outlast it.
    EXPECT_EQ(battle().timers[TimerId::GoldRushCooldown].initial, 10);
    Frames(4);
    EXPECT_EQ(data().skillData[SkillGoldRush].state, SkillStateReady);

    // Used from its button, and given once more while that use runs: the use starts over, and the whole
    // cooldown follows it.
    Tap(MainButton::Skill1);
    const HqData& guns = data().hqData[HqMachineGuns];
    const ParticleSlot& aura =
        battle().particles.particleSlots[Index(ParticleId::SkillAura0) + SkillGoldRush];
    EXPECT_TRUE(aura.active);
    EXPECT_EQ(aura.position, battle().at.Centre(guns.posX, guns.posY + 200)) << "low on the HQ";
    Skip(kSecondMs);
    battle().GetGiftBoxReward(GiftKind::GoldRush, 0);
    // Together with the second before the gift, this is the full length of the first use. The
    // skill is still in use because the gift started the time over, and one more second then ends
    // it.
    Skip(data().getSkillUseInterval(SkillGoldRush) - kSecondMs);
    EXPECT_EQ(data().skillData[SkillGoldRush].state, SkillStateInUse);
    Skip(kSecondMs);
    EXPECT_EQ(data().skillData[SkillGoldRush].state, SkillStateCooling);
    EXPECT_EQ(battle().timers[TimerId::GoldRushCooldown].initial, data().getSkillLockInterval(SkillGoldRush));
    EXPECT_FALSE(aura.active);
    Frames(200);
    EXPECT_FALSE(ShowsMessage(StringId::MessageGoldRushRunning));
}

// A skill that has not been bought has no button to use, even after a box has used it for free.
TEST_F(RewardTest, AFreeStrikeOfAnUnboughtAirStrikeHitsButStartsNoCooldown) {
    Start([](UserData& data) { data.hqReadData[HqLightCannons].atktapmin = 1000; });
    for (int skill = 0; skill < kSkillCount; ++skill) {
        ASSERT_EQ(data().skillData[skill].level, 0);
        EXPECT_FALSE(battle().MainButtons[Nth(MainButton::Skill0, skill)].enabled) << "skill " << skill;
    }
    const double hp = data().curHP;
    battle().GetGiftBoxReward(GiftKind::AirStrike, 0);
    // One frame more than the 45 after which the strike hits.
    Frames(46);
    EXPECT_LT(data().curHP, hp);
    EXPECT_FALSE(battle().timers[TimerId::AirStrikeCooldown].running);
    EXPECT_FALSE(battle().MainButtons[MainButton::Skill2].enabled);
}

// Their taps of the last second speed the tanks up, not those of the HQ's own item, and each second counts
// afresh.
TEST_F(RewardTest, TheTanksFireFasterForThePlayersOwnTapsOfTheLastSecond) {
    for (const bool hqAuto : {false, true}) {
        SCOPED_TRACE(hqAuto ? "while the HQ taps by itself" : "without it");
        Start([hqAuto](UserData& data) {
            SetLateGame(data, 1);
            if (hqAuto) RunBothBoosts(data);
        });
        CloseToasts();
        // Runs frames until the timer stands higher than before the last frame, which means that
        // it has started over. A timer that stood still would satisfy the condition for good, so
        // the limit of 40 frames ends the loop and the check after it fails.
        const auto nextSecond = [this] {
            const auto& rate = battle().timers[TimerId::TapRate];
            int frames = 0;
            for (float left = kSecondMs; rate.remaining <= left && frames < 40; ++frames) {
                left = rate.remaining;
                Frames(1);
            }
            EXPECT_LT(frames, 40) << "a second is counted after each";
        };
        const int base = data().heroData[0].interval;
        // Brings the test to the beginning of a second, so that the ten taps below all fall into
        // the same one. The second after them has no taps by the player, and the interval goes
        // back to its base.
        nextSecond();
        EXPECT_EQ(data().heroData[0].interval, base);
        if (hqAuto) {
            // The HQ's own taps are in this count, yet the interval above has not changed.
            EXPECT_GT(data().lastSecondTaps, 0);
        }
        for (int tap = 0; tap < 10; ++tap) {
            TapField();
        }
        nextSecond();
        EXPECT_LT(data().heroData[0].interval, base);
        nextSecond();
        EXPECT_EQ(data().heroData[0].interval, base);
    }
}

TEST_F(RewardTest, AGameLeftDuringItsTutorialPaysNoOfflineGold) {
    StartNewGame();
    ASSERT_FALSE(progress().tutorialDone);
    // An hour away would pay for 60 minutes if the tutorial were done.
    Restart(kHourMs);
    EXPECT_EQ(battle().offlineGold, 0);
    EXPECT_EQ(data().gold, 0);
}

TEST_F(RewardTest, AVideoPaysWhatItWasStartedForWhateverBoxFallsMeanwhile) {
    Start([](UserData& data) { SetStage(data, 20); });
    // This answer keeps the video undecided while the box is caught. The box sets its own kind in
    // the meantime, so the reward has to come from what StartVideo() was given: 123 gold, next to
    // the item of the first box.
    game->Answer("getViewVideoStatus", 0);
    battle().StartVideo(GiftKind::BigGold, 0, 123);
    RunUntil([this] { return !game->ShowsCard(); });
    CatchBox();
    game->Answer("getViewVideoStatus", 3);
    Frames(3);
    EXPECT_EQ(data().gold, 123);
    EXPECT_EQ(data().shopData[ShopRowCrossFire2Min].owned, 1);
}

TEST_F(RewardTest, AVideoClaimsItsOwnAchievementWhateverPopupOpensMeanwhile) {
    Start();
    AchieveData& bosses = data().achieveData[AchieveBossKill];
    // Fills the achievement's target so that it can be claimed.
    bosses.progress = data().achieveReadData[bosses.row].targetnum;
    game->Answer("getViewVideoStatus", 0);
    battle().StartVideo(GiftKind::AchievementVideo, AchieveBossKill);
    // Stands for another popup that opens during the video. The claim has to use the item handed
    // to StartVideo(), not the one the popup holds by now.
    battle().popup.popupItem = ShopRowLastTankLock;
    game->Answer("getViewVideoStatus", 3);
    RunUntil([this] { return !battle().video.videoPending; });
    EXPECT_EQ(bosses.level, 1);
}

TEST_F(RewardTest, AVideoClosedEarlyPaysNothingAndTheShopsVideoRestsAQuarterOfAnHourEvenAcrossARestart) {
    Start([](UserData& data) { SetStage(data, 20); });
    for (const GiftKind purpose : {GiftKind::FiveGems, GiftKind::BigGold, GiftKind::ShopVideo}) {
        SCOPED_TRACE(testing::Message() << "a video for " << Index(purpose));
        const int gems = progress().gems;
        const double gold = data().gold;
        // A closed video ends the wait without gems, gold or a rest, whatever it was started for.
        // The rest begins only after the shop's video has been watched.
        game->Answer("getViewVideoStatus", Index(VideoViewStatus::Closed));
        battle().StartVideo(purpose, 0, 123);
        Frames(2);
        EXPECT_FALSE(battle().video.videoPending);
        EXPECT_EQ(progress().gems, gems);
        EXPECT_EQ(data().gold, gold);
        EXPECT_FALSE(progress().videoCooldown);
    }

    const int gems = progress().gems;
    game->Answer("getViewVideoStatus", Index(VideoViewStatus::Watched));
    battle().StartVideo(GiftKind::ShopVideo);
    Frames(1);
    EXPECT_EQ(progress().gems, gems + 10);
    Restart(5 * kMinuteMs);
    EXPECT_EQ(data().shopData[ShopRowVideo].status, ShopItemRunning);
    EXPECT_NEAR(battle().timers[TimerId::VideoCooldown].remaining, 10 * kMinuteMs, kSecondMs);
}

// A promotion starts the battle over, but the day and the video's rest go on.
TEST_F(RewardTest, APromotionLeavesTheVideosRestAndTheDaysCountdownRunning) {
    Start([](UserData& data) { SetLateGame(data, 1, 305); });
    CloseToasts();
    game->Answer("getViewVideoStatus", Index(VideoViewStatus::Watched));
    battle().StartVideo(GiftKind::ShopVideo);
    Frames(1);
    ASSERT_TRUE(progress().videoCooldown);
    battle().SetPromotion();
    // One second more than the video's rest, counted from before the promotion. Had the promotion
    // stopped the timer, the flag would still be set here.
    Skip(15 * kMinuteMs + kSecondMs);
    Frames(1);
    EXPECT_FALSE(progress().videoCooldown);
    EXPECT_EQ(data().shopData[ShopRowVideo].status, ShopItemNotOwned);
    Skip(kDayMs);
    Frames(1);
    EXPECT_FALSE(progress().rewardTaken) << "the next day's reward is due";
}

TEST_F(RewardTest, TheHqAutoItemTapsFiveTimesASecond) {
    Start(RunBothBoosts);
    CloseToasts();
    // Long enough for the tap count of a full second to be taken. The player does not tap, so the
    // five taps are the item's own.
    Frames(121);
    EXPECT_EQ(data().lastSecondTaps, 5);
}

}  // namespace
