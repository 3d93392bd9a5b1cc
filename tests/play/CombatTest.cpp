// The guns, the tanks' timed passives, and what a kill pays.
#include "play/PlayTest.h"

namespace {

struct CombatTest : PlayTest {
    // Against an enemy that outlasts the test.
    void StartDuel(const Preparation& prepare) {
        Start([&](UserData& data) {
            SetStage(data, kLastStage);
            prepare(data);
        });
    }

    void LandCriticalHit(int slot) {
        data().forcedCritState = ForcedCritArmed;
        battle().LandTankShell(slot);
    }
};

TEST_F(CombatTest, ACannonHitsWhenItsShellLandsAndWaitsForThatBeforeItFiresAgain) {
    StartDuel([](UserData& data) { data.hqData[HqGiantCannon].level = 1; });
    HqData& cannon = data().hqData[HqGiantCannon];
    data().hqData[HqMachineGuns].level = 0;
    cannon.tapsNeeded = 2;
    for (int tap = 0; tap < 5; ++tap) {
        battle().TouchTap(false, {});
    }
    EXPECT_EQ(cannon.tapCount, 3);
    EXPECT_EQ(data().lastHitDamage, 0);

    Skip(200);
    EXPECT_GE(data().lastHitDamage, cannon.attack);
    EXPECT_EQ(data().shakeMode, ShakeVertical);
    battle().TouchTap(false, {});
    EXPECT_EQ(cannon.tapCount, 0);
}

TEST_F(CombatTest, AShellInFlightWhenTheHqAutoItemStartsOrEndsHitsOnce) {
    StartDuel([](UserData& data) { data.hqData[HqLightCannons].level = 1; });
    data().hqData[HqMachineGuns].level = 0;
    for (const bool autoAtFiring : {true, false}) {
        SCOPED_TRACE(autoAtFiring ? "fired by itself" : "fired by a tap");
        progress().hqAutoOn = autoAtFiring;
        const double hitPoints = data().curHP = 1e9;
        battle().FireHqUnit(HqLightCannons);
        progress().hqAutoOn = !autoAtFiring;
        Skip(200);
        EXPECT_GT(hitPoints - data().curHP, 0);
        EXPECT_DOUBLE_EQ(hitPoints - data().curHP, data().lastHitDamage);
    }
}

TEST_F(CombatTest, TimedPassivesComeAndGo) {
    StartDuel([](UserData& data) {
        SetTank(data, PassiveGoldPerHit);
        SetTank(data, PassiveAfterCritical);
    });
    battle().LandTankShell(0);
    EXPECT_EQ(data().gold, 0) << "hits pay only after five seconds";
    LandCriticalHit(6);
    Skip(5 * kSecondMs);
    battle().LandTankShell(0);
    EXPECT_GT(data().gold, 0);
    EXPECT_TRUE(data().passiveFlag17030);
    Skip(5 * kSecondMs);
    EXPECT_FALSE(data().passiveFlag17030);
}

TEST_F(CombatTest, TheGoldRushAndTheLabsMultiplyKillsButNotGifts) {
    StartDuel([](UserData& data) { data.skillData[SkillGoldRush].level = 1; });
    data().labData[LabKillGold] = {.level = 1, .value = 1.5F};
    Tap(MainButton::Skill1);
    const struct {
        GoldKind kind;
        double amount;
        double paid;
    } gains[] = {{GoldKind::Kill, 100, 300}, {GoldKind::Plain, 100, 100}, {GoldKind::Tap, 0.5, 1}};
    for (const auto& [kind, amount, paid] : gains) {
        const double before = data().gold;
        battle().AddGold(amount, kind);
        EXPECT_EQ(data().gold - before, paid);
    }
    EXPECT_EQ(battle().ShownGold(), 0);
    Frames(35);
    EXPECT_EQ(battle().ShownGold(), data().gold);
}

}  // namespace
