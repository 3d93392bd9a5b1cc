// The guns, the tanks' timed passives, and what a kill pays.
#include <algorithm>
#include <functional>
#include <vector>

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
    Skip(kSecondMs - 200);
    EXPECT_EQ(data().shakeMode, ShakeVertical) << "the ground shakes for a second";
    Skip(200);
    EXPECT_EQ(data().shakeMode, ShakeNone);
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

TEST_F(CombatTest, TheGoldPassivesPayTheirShareOfAShotOrOfAHit) {
    StartDuel([](UserData& data) {
        SetTank(data, PassiveGoldPerHit);
        SetTank(data, PassiveGoldPerShot);
    });
    constexpr int kPerShotSlot = 5;
    data().gold = 0;
    battle().FireTank(kPerShotSlot);
    EXPECT_DOUBLE_EQ(data().gold, data().getHeroAtk(kPerShotSlot) * data().TankOf(kPerShotSlot).effectnum1);
    data().passiveFlag11020 = true;
    data().gold = 0;
    battle().LandTankShell(0);
    EXPECT_DOUBLE_EQ(data().gold, data().lastHitDamage * data().TankOf(0).effectnum1);
}

TEST_F(CombatTest, TheGoldRushAndTheLabsMultiplyKillsButNotGifts) {
    StartDuel([](UserData& data) { data.skillData[SkillGoldRush].level = 1; });
    data().labData[LabKillGold] = {.level = 1, .value = 1.5F};
    Tap(MainButton::Skill1);
    const struct {
        GoldKind kind;
        double amount;
        double paid;
    } gains[] = {{GoldKind::Kill, 100, 300},
                 {GoldKind::Plain, 100, 100},
                 {GoldKind::Tap, 0.5, 1},
                 {GoldKind::Tap, 100, 100 * data().getSkillEffect(SkillGoldRush)}};
    for (const auto& [kind, amount, paid] : gains) {
        const double before = data().gold;
        battle().AddGold(amount, kind);
        EXPECT_EQ(data().gold - before, paid);
    }
    EXPECT_EQ(battle().ShownGold(), 0);
    Frames(35);
    EXPECT_EQ(battle().ShownGold(), data().gold);
}

TEST_F(CombatTest, AKillPaysItsEnemysGoldAndBurstsIntoItsCoins) {
    constexpr int kNoLab = -1;
    const struct {
        const char* what;
        bool boss;
        EnemyKind kind;
        bool goldRush;
        int lab;
        double UserData::*gold;
        double factor;
        int coins;
    } kills[] = {
        {"a tank", false, EnemyKindNormal, false, kNoLab, &UserData::rewardGold, 1, 60},
        {"a truck", false, EnemyKindSpecial, false, kNoLab, &UserData::truckGold, 1, 120},
        {"a boss", true, EnemyKindBoss, false, kNoLab, &UserData::bossGold, 1, 180},
        {"a tank in the gold rush", false, EnemyKindNormal, true, kNoLab, &UserData::rewardGold, 2, 600},
        {"a truck in the gold rush", false, EnemyKindSpecial, true, kNoLab, &UserData::truckGold, 2, 1200},
        {"a boss in the gold rush", true, EnemyKindBoss, true, kNoLab, &UserData::bossGold, 2, 1800},
        {"a truck, with its lab", false, EnemyKindSpecial, false, LabTruckGold, &UserData::truckGold, 3, 120},
        {"a tank, with the trucks' lab", false, EnemyKindNormal, false, LabTruckGold, &UserData::rewardGold,
         1, 60},
        {"a tank on soil, with its lab", false, EnemyKindNormal, false, LabSoilGold, &UserData::rewardGold, 3,
         60},
    };
    for (const auto& [what, boss, kind, goldRush, lab, gold, factor, coins] : kills) {
        SCOPED_TRACE(what);
        StartDuel([boss](UserData& data) {
            if (boss) SetBossFight(data);
            const auto soil = std::ranges::find(data.fieldReadData, GroundSoil1, &FieldReadData::ground);
            data.gameData.fieldRow = static_cast<int>(soil - data.fieldReadData.begin());
        });
        battle().Enemy().kind = kind;
        if (goldRush) data().skillData[SkillGoldRush].state = SkillStateInUse;
        if (lab != kNoLab) data().labData[lab] = {.level = 1, .value = 3};
        const double before = data().gold;
        data().curHP = 1;
        ASSERT_TRUE(battle().ChkDamage(1));
        battle().PayKillReward();
        EXPECT_DOUBLE_EQ(data().gold - before, factor * data().*gold);

        // Once its short delay has passed, the burst throws all its coins at once.
        engine::ParticleSystem& burst =
            *battle().particles.particleSlots[Index(ParticleId::CoinBurst)].system;
        burst.Advance(1);
        burst.Advance(1);
        EXPECT_EQ(burst.layers()[0].quads().size(), coins);
    }
}

TEST_F(CombatTest, AnEnemySmokesOnceItsHitPointsFallBelowThreeTenths) {
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "a boss" : "a tank");
        StartDuel([boss](UserData& data) {
            if (boss) SetBossFight(data);
        });
        // The figure that does not count is far off, so that taking it shows.
        data().enemyHP = boss ? 10'000 : 1000;
        data().bossHP = boss ? 1000 : 10'000;
        data().curHP = 1000;
        battle().enemySmoke = false;
        battle().ChkDamage(700);
        EXPECT_FALSE(battle().enemySmoke) << "at three tenths";
        battle().ChkDamage(1);
        EXPECT_TRUE(battle().enemySmoke);
    }
}

TEST_F(CombatTest, WhileTheHqFiresByItselfThePlayersTapsChargeItsCannonsMoreSlowly) {
    StartDuel([](UserData& data) { data.hqData[HqLightCannons].level = 1; });
    progress().hqAutoOn = true;
    HqData& cannons = data().hqData[HqLightCannons];
    cannons.tapsNeeded = 10;
    data().hqReadData[HqLightCannons].atktapmin = 5;
    const int charge = cannons.tapCount = 0;
    std::vector<int> counts;
    for (int tap = 0; tap < 6; ++tap) {
        battle().TouchTap(false, {});
        counts.push_back(cannons.autoTapCount);
    }
    EXPECT_EQ(counts, (std::vector{1, 2, 0, 1, 2, 0})) << "one tap in three counts";
    EXPECT_EQ(cannons.tapCount, charge + 2);
}

TEST_F(CombatTest, TheFrontTanksShellsFlyFasterAndOneTankInTwentyJamsForThreeSeconds) {
    StartDuel([](UserData& data) { SetTank(data, PassiveFrenzy); });
    for (const auto& [slot, flightMs] : {std::pair{0, 80}, {3, 80}, {4, 150}, {7, 150}}) {
        battle().FireTank(slot);
        EXPECT_EQ(battle().timers[Nth(TimerId::TankShell0, slot)].initial, flightMs) << "slot " << slot;
    }

    constexpr int kFrenzySlot = 2;
    const MultiTimer::TimerData& reload = battle().timers[Nth(TimerId::TankFire0, kFrenzySlot)];
    int jams = 0;
    for (int shot = 0; shot < 10'000; ++shot) {
        data().passive13030State = FrenzyOff;
        battle().ReloadTank(kFrenzySlot);
        if (data().passive13030State != FrenzyJammed) continue;
        ++jams;
        EXPECT_EQ(reload.initial, data().getHeroInterval(kFrenzySlot) + 3 * kSecondMs);
    }
    EXPECT_NEAR(jams, 500, 60);
}

// Each one just before its time is up, and at it.
TEST_F(CombatTest, EachTimedPassiveLastsItsTime) {
    const struct {
        const char* what;
        Preparation prepare;
        std::function<void(CombatTest&)> trigger;
        std::function<bool(const UserData&)> lasts;
        int ms;
    } passives[] = {
        {"the opening fire", [](UserData& data) { SetTank(data, PassiveOpeningFire); },
         [](CombatTest& test) { test.battle().StartHeroAttack(); },
         [](const UserData& data) { return data.passiveFlag11010; }, 2 * kSecondMs},
        {"the wait for gold per hit", [](UserData& data) { SetTank(data, PassiveGoldPerHit); },
         [](CombatTest& test) { test.battle().StartHeroAttack(); },
         [](const UserData& data) { return !data.passiveFlag11020; }, 5 * kSecondMs},
        {"the frenzy", [](UserData& data) { SetTank(data, PassiveFrenzy); },
         [](CombatTest& test) {
             test.data().passive13030State = FrenzyBegun;
             test.battle().LandTankShell(2);
         },
         [](const UserData& data) { return data.passive13030State != FrenzyOff; }, 3 * kSecondMs},
        {"the power after a critical hit", [](UserData& data) { SetTank(data, PassiveAfterCritical); },
         [](CombatTest& test) { test.battle().TriggerCriticalPassives(6); },
         [](const UserData& data) { return data.passiveFlag17030; }, 10 * kSecondMs},
        {"the chain of critical hits", [](UserData& data) { SetTank(data, PassiveChainCritical); },
         [](CombatTest& test) { test.battle().TriggerCriticalPassives(4); },
         [](const UserData& data) { return data.forcedCritState != ForcedCritOff; }, 20 * kSecondMs},
        {"the tank's power after an air strike", [](UserData& data) { SetTank(data, PassiveAfterAirStrike); },
         [](CombatTest& test) { test.battle().LandAirStrike(); },
         [](const UserData& data) { return data.passiveFlag17020; }, 30 * kSecondMs},
        {"the lab's power after an air strike",
         [](UserData& data) { data.labData[LabAfterAirStrikeAttack] = {.level = 1, .value = 1}; },
         [](CombatTest& test) { test.battle().LandAirStrike(); },
         [](const UserData& data) { return data.lab49Active; }, 30 * kSecondMs},
    };
    for (const auto& [what, prepare, trigger, lasts, ms] : passives) {
        SCOPED_TRACE(what);
        StartDuel(prepare);
        trigger(*this);
        Skip(ms - 100);
        EXPECT_TRUE(lasts(data()));
        Skip(100);
        EXPECT_FALSE(lasts(data()));
    }
}

}  // namespace
