// What runs on the wall clock: skills, boosts, the rewards for coming back, boxes and videos.
#include "play/PlayTest.h"

namespace {

constexpr std::int64_t kLongDayMs = kDayMs;

struct RewardTest : PlayTest {
    void CloseToasts() {
        RunUntil(
            [this] { return !battle().popup.IsOpen() && battle().pendingStep == PendingStep::DailyReward; });
        Frames(1);
    }
};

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
    EXPECT_NEAR(battle().timers[TimerId::HqAuto].remaining, kMinuteMs, 25 * kSecondMs);
    EXPECT_TRUE(ShowsMessage(StringId::MessageHqAutoRunning));
    CloseToasts();
    data().hqReadData[HqLightCannons].atktapmin = 0;
    TapField();
    audio.effects.clear();
    Frames(60);
    EXPECT_TRUE(Played("sfx_hq1_fire")) << "the HQ fires by itself";

    Skip(kMinuteMs);
    Frames(200);
    EXPECT_FALSE(progress().hqAutoOn);
    EXPECT_FALSE(ShowsMessage(StringId::MessageHqAutoRunning));
    EXPECT_TRUE(ShowsMessage(StringId::MessageCrossFireRunning));

    Restart(26 * kLongDayMs);
    EXPECT_FALSE(progress().crossFireOn);
}

TEST_F(RewardTest, AnAbsenceOfAnyLengthPaysTheMostAndEndsWhatRan) {
    double most = 0;
    for (const std::int64_t days : {8, 20, 30, 60}) {
        SCOPED_TRACE(testing::Message() << days << " days");
        Start([](UserData& data) {
            RunBothBoosts(data);
            data.skillData[SkillGoldRush].state = SkillStateCooling;
            data.skillData[SkillGoldRush].cooldownTick = MultiTimer::GetNowMs();
        });
        const int gems = progress().gems;
        Restart(days * kLongDayMs);
        if (most == 0) most = battle().offlineGold;
        EXPECT_GT(battle().offlineGold, 0);
        EXPECT_EQ(battle().offlineGold, most);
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

TEST_F(RewardTest, ASkillCoolsDownAcrossARestartAndOneInUseStartsItsCooldownOver) {
    Start([](UserData& data) { SetLateGame(data, 1); });
    const int cooldown = data().getSkillLockInterval(SkillAttackBoost);
    Tap(MainButton::Skill0);
    Skip(data().getSkillUseInterval(SkillAttackBoost));
    EXPECT_EQ(data().skillData[SkillAttackBoost].state, SkillStateCooling);
    Tap(MainButton::Skill1);
    data().Save();

    Restart(50 * kSecondMs);
    EXPECT_NEAR(battle().timers[TimerId::AttackBoostCooldown].remaining, cooldown - 50 * kSecondMs,
                3 * kSecondMs);
    EXPECT_EQ(battle().timers[TimerId::GoldRushCooldown].initial, data().getSkillLockInterval(SkillGoldRush));
    CloseToasts();
    Skip(cooldown);
    Tap(MainButton::Skill0);
    EXPECT_EQ(data().achieveData[AchieveSkill1].progress, 2);
}

TEST_F(RewardTest, AFreeUseHoldsTheCooldownWhereItStood) {
    Start([](UserData& data) { SetLateGame(data, 1); });
    Tap(MainButton::Skill2);
    Frames(44);
    EXPECT_FALSE(Played("sfx_skill3_blast"));
    Frames(1);
    EXPECT_TRUE(Played("sfx_skill3_blast"));
    Skip(kMinuteMs);
    const float left = battle().timers[TimerId::AirStrikeCooldown].remaining;
    battle().GetGiftBoxReward(GiftKind::AirStrike, 0);
    Frames(45);
    EXPECT_EQ(battle().timers[TimerId::AirStrikeCooldown].remaining, left);
}

TEST_F(RewardTest, OfflineGoldIsPaidOnceEvenWhenItsToastIsReplacedAndTheBattleWaitsForIt) {
    Start([](UserData& data) { SetStage(data, 20); });
    Restart(100 * kMinuteMs);
    ASSERT_EQ(battle().popup.popupId, PopupId::Reward);
    EXPECT_DOUBLE_EQ(data().gold, 10 * data().rewardGold);
    battle().InitPopup(PopupId::Exit);
    game->Back();
    Frames(1);
    EXPECT_EQ(battle().popup.popupId, PopupId::Reward);
    EXPECT_EQ(battle().gameStatus, GameStatus::Start);
    CloseToasts();
    EXPECT_DOUBLE_EQ(data().gold, 10 * data().rewardGold);
    EXPECT_EQ(battle().gameStatus, GameStatus::Battle);
}

TEST_F(RewardTest, OfflineGoldSurvivesAKillAtTheEndOfLoading) {
    Start([](UserData& data) { SetStage(data, 20); });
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

TEST_F(RewardTest, TheFirstSixBoxesBringTheItemsTheSkillsAndAnOffer) {
    Start();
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

TEST_F(RewardTest, AVideoPaysWhatItWasStartedForWhateverBoxFallsMeanwhile) {
    Start([](UserData& data) { SetStage(data, 20); });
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
    bosses.progress = data().achieveReadData[bosses.row].targetnum;
    game->Answer("getViewVideoStatus", 0);
    battle().StartVideo(GiftKind::AchievementVideo, AchieveBossKill);
    battle().popup.popupItem = ShopRowLastTankLock;
    game->Answer("getViewVideoStatus", 3);
    RunUntil([this] { return !battle().video.videoPending; });
    EXPECT_EQ(bosses.level, 1);
}

}  // namespace
