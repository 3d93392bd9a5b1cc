// The shipped tables, played by the bot. scripts/balance plays the whole game.
#include <gtest/gtest.h>

#include "bot/Bot.h"
#include "bot/Targets.h"
#include "rig/BattleRig.h"

namespace {

class Balance : public testing::Test, public BattleRig {
protected:
    // No audio, particles or recorded calls: an hour of play needs the rules of the battle and not
    // its show.
    Balance() {
        options.audio = nullptr;
        options.particles = options.recordCalls = false;
    }

    // Builds a fresh game on the files, so no run inherits progress from another, and returns a
    // log that outlives the bot.
    bot::Logbook PlayFirstHour(bot::Style style) {
        game.emplace(files, options);
        bot::Bot player(*game, style);
        player.Play(kHourMs);
        return player.log;
    }
};

// Uses EXPECT so that one missed target doesn't hide the verdicts on the rest.
void ExpectMet(const std::vector<bot::Verdict>& verdicts) {
    for (const auto& [target, measured, met] : verdicts) {
        EXPECT_TRUE(met) << target << ": " << measured;
    }
}

TEST_F(Balance, TheFirstHourKeepsItsPace) {
    ExpectMet(bot::JudgeFirstHour(PlayFirstHour(bot::Style::Tapping)));
}

TEST_F(Balance, APlayerWhoStopsTappingStillAdvances) {
    ExpectMet(bot::JudgeIdleHour(PlayFirstHour(bot::Style::Idle)));
}

TEST_F(Balance, AVeteranArmsHimselfWinsTheLastStageAndPlaysOnAfterTheEnding) {
    Start([](UserData& veteran) {
        SetLateGame(veteran, 1, kLastStage);
        veteran.gameData.medals = 300;
        for (const LabIndex lab : {LabAllAttack, LabKillGold, LabMachineGunAttack, LabTankAttack}) {
            veteran.labData[lab].level = 1;
        }
        veteran.gameData.researchPoints = 10'000;
        veteran.ReadStageXmlData(kLastStage);
        // Has to follow the reading of the stage, since the gold is measured by the hit points of
        // that stage's enemies.
        SetGold(veteran, 100 * veteran.enemyHP);
    });
    bot::Bot player(*game);
    player.Play(kHourMs);

    ASSERT_TRUE(player.log.ending);
    EXPECT_TRUE(player.log.promotions.empty());
    EXPECT_EQ(progress().stage, kLastStage);
    // Remembers the kills once the hour with its ending is over. One more kill by tapping then
    // proves that the battle still runs.
    const int kills = data().achieveData[AchieveTotalKill].progress;
    EXPECT_TRUE(RunUntil([&] {
        TapField();
        return data().achieveData[AchieveTotalKill].progress > kills;
    }));
}

}  // namespace
