// The guns, the tanks' timed passives, and what a kill pays.
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "play/PlayTest.h"

namespace {

// The tests share a pattern: StartDuel begins a fresh game, then a test changes the live state
// through data(), progress() and battle(). It either calls the battle's methods directly, where
// just one effect matters, or lets time pass with Skip and Frames, where flights and timers
// matter. A value set inside the preparation is there when the game starts; one set afterwards
// overrides what the start made of it.
struct CombatTest : PlayTest {
    // Against an enemy that outlasts the test.
    void StartDuel(const Preparation& prepare) {
        // The stage is set before prepare runs, so whatever a test prepares has the last word over
        // it.
        Start([&](UserData& data) {
            SetStage(data, kLastStage);
            prepare(data);
        });
    }

    // The state has to be armed before the shell lands, since the hit reads it. Chance then plays
    // no part in whether the hit is critical.
    void LandCriticalHit(int slot) {
        data().forcedCritState = ForcedCritArmed;
        battle().LandTankShell(slot);
    }
};

// Tapping faster than the shell flies must neither fire a second shell nor lose the taps: they
// pile up past the number needed, and the first tap after the landing fires at once.
TEST_F(CombatTest, ACannonHitsWhenItsShellLandsAndWaitsForThatBeforeItFiresAgain) {
    StartDuel([](UserData& data) { data.hqData[HqGiantCannon].level = 1; });
    HqData& cannon = data().hqData[HqGiantCannon];
    // With the machine guns at level 0, a hit of theirs cannot be mistaken for the cannon's in
    // lastHitDamage.
    data().hqData[HqMachineGuns].level = 0;
    // Two taps fill the cannon. The second of the five fires it and sets the count back to 0; the
    // other three bring it to 3, past the two needed, because the shell is still in the air.
    cannon.tapsNeeded = 2;
    for (int tap = 0; tap < 5; ++tap) {
        battle().TouchTap(false, {});
    }
    EXPECT_EQ(cannon.tapCount, 3);
    EXPECT_EQ(data().lastHitDamage, 0);

    Skip(200);
    EXPECT_GE(data().lastHitDamage, cannon.attack);
    EXPECT_EQ(data().shakeMode, ShakeVertical);
    // The shell landed at some moment in the first 200 ms, so its second of shaking ends between
    // 1000 and 1200 ms. At 1000 ms in all the ground must still shake, and at 1200 ms it must be
    // still.
    Skip(kSecondMs - 200);
    EXPECT_EQ(data().shakeMode, ShakeVertical) << "the ground shakes for a second";
    Skip(200);
    EXPECT_EQ(data().shakeMode, ShakeNone);
    // This tap makes the count 4, which is enough, and with no shell in flight the cannon fires
    // and starts again from 0.
    battle().TouchTap(false, {});
    EXPECT_EQ(cannon.tapCount, 0);
}

// Each barrel that fires flashes at its tip, on the turret that it kicks back; the second shot is the other
// turret's, or the other pair of machine guns.
TEST_F(CombatTest, EachShotFlashesAtTheTipOfTheBarrelThatRecoils) {
    StartDuel([](UserData& data) {
        for (HqData& unit : data.hqData) {
            unit.level = 1;
        }
    });
    // Finds the turret sprites of one unit by texture name, where units are numbered from 1. The
    // pointers lead into the last frame's sprites, so the list has to be taken again after another
    // frame is drawn.
    const auto turrets = [this](int index) {
        std::vector<const engine::Sprite*> drawn;
        const std::string name = "hq01_" + std::to_string(index + 1) + "_turret";
        for (const engine::Sprite& sprite : game->LastFrame().sprites) {
            if (sprite.texture && sprite.texture->name.find(name) != std::string::npos)
                drawn.push_back(&sprite);
        }
        return drawn;
    };
    for (int index = 0; index < kHqCount; ++index) {
        SCOPED_TRACE(testing::Message() << "HQ unit " << index);
        HqData& unit = data().hqData[index];
        // The height at which the turret rests, in window coordinates; recoil and barrel tip are
        // both measured from it.
        const float restY = battle().at.Centre(0, unit.posY).y;
        const float scale = battle().at.scale;
        std::vector<float> flashes;
        for (const bool second : {false, true}) {
            // A secondShotMs of 0 marks a unit that has no second shot.
            if (second && kHqGuns[index].secondShotMs == 0) continue;
            SCOPED_TRACE(second ? "the second shot" : "the first shot");
            // Both recoils and the particles are cleared first. Otherwise the kick and the flash
            // of the first shot could still be there in the second round and be taken for its own.
            unit.recoil1 = unit.recoil2 = 0;
            battle().particles.stopPaticle();
            second ? battle().FireSecondShot(index) : battle().FireHqUnit(index);
            Frames(1);
            const std::vector<const engine::Sprite*> drawn = turrets(index);
            ASSERT_EQ(drawn.size(), kHqGuns[index].turrets);
            // Window y grows downwards, so a turret that is kicked back sits below its resting
            // height. The half unit of slack keeps rounding from passing for a kick.
            const auto recoils = [&](const engine::Sprite* turret) {
                return turret->position.y > restY + 0.5F;
            };
            // The machine guns' second pair only flashes.
            const bool kicks = !(second && index == HqMachineGuns);
            ASSERT_EQ(std::ranges::count_if(drawn, recoils), kicks ? 1 : 0);
            // Where no turret kicks, the first one drawn serves as the reference for the flashes.
            const auto kicked = kicks ? std::ranges::find_if(drawn, recoils) : drawn.begin();
            const engine::Sprite& turret = **kicked;
            const float halfWidth = turret.texture->width * turret.scaleX / 2;
            // A sprite's position is its centre, so the tip is half the scaled height above it. It
            // is taken from restY and not from the kicked turret's own y, which the recoil has
            // moved down. A turret 100 high at scale 1 has its tip 50 above restY.
            const float tip = restY - turret.texture->height * turret.scaleY / 2;
            int shown = 0;
            // Looks through all the unit's muzzles, since which of them flash depends on the shot;
            // those that stay inactive belong to the other one.
            for (int muzzle = 0; muzzle < kHqGuns[index].muzzles; ++muzzle) {
                const ParticleSlot& flash =
                    battle().particles.particleSlots[Index(Nth(kHqGuns[index].firstMuzzle, muzzle))];
                if (!flash.active) continue;
                ++shown;
                EXPECT_TRUE(std::ranges::any_of(game->LastFrame().sprites, [&](const engine::Sprite& sprite) {
                    return sprite.particles == flash.system;
                })) << "drawn";
                // Offsets are kept relative to the turret, and those of both shots gather in one
                // list for the machine guns' check below.
                flashes.push_back(flash.position.x - turret.position.x);
                EXPECT_LT(std::abs(flash.position.x - turret.position.x), halfWidth);
                EXPECT_NEAR(flash.position.y, tip, 5 * scale) << "at the tip";
            }
            // The machine guns fire in pairs, so their two shots together give the four flashes
            // expected below.
            EXPECT_EQ(shown, index == HqMachineGuns ? 2 : 1);
        }
        // The spacing applies to the machine guns alone; the other units are done here.
        if (index != HqMachineGuns) continue;
        // The four machine guns side by side, evenly spread about the middle of their turret.
        std::ranges::sort(flashes);
        ASSERT_EQ(flashes.size(), 4U);
        // Sorted, the first must mirror the last and the second the third, with 12 design units
        // between neighbours. That leaves just one layout: -18, -6, 6 and 18, times the scale.
        for (std::size_t gun = 0; gun < 4; ++gun) {
            EXPECT_NEAR(flashes[gun], -flashes[3 - gun], 0.01);
            if (gun > 0) {
                EXPECT_NEAR(flashes[gun] - flashes[gun - 1], 12 * scale, 0.01);
            }
        }
    }
}

TEST_F(CombatTest, OnlyACriticalHitIsDrawnInTheCriticalDigitsWithItsBlast) {
    for (const bool critical : {false, true}) {
        SCOPED_TRACE(critical ? "a critical hit" : "a plain hit");
        StartDuel([](UserData& data) { data.heroData[0].level = 1; });
        // With the chance at 0 the plain round cannot turn critical by luck, and the armed state
        // must win over that 0 in the other round.
        data().heroData[0].crit = 0;
        if (critical) data().forcedCritState = ForcedCritArmed;
        battle().LandTankShell(0);
        Frames(1);
        // A sprite from this folder must appear with the critical hit and be missing after the
        // plain one.
        EXPECT_EQ(FindSprite("Number/NoCritical/") != nullptr, critical);
        EXPECT_EQ(battle().particles.particleSlots[Index(ParticleId::HeavyExplosion)].active, critical);
    }
}

// The enemy stands 520 design units above the middle of the window, and the battle's particles start at twice
// their own size: an enemy that begins to smoke shows both.
TEST_F(CombatTest, TheEnemyStandsWhereItsSmokeStartsAtTwiceItsSize) {
    StartDuel([](UserData&) {});
    Frames(10);  // Until it has dropped in.
    const engine::Sprite* enemy = FindSprite("Monster/" + data().enemyReadData[battle().Enemy().row].file);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->position.y, battle().at.Centre(0, -520).y);
    // 0.29 of the full hit points is just under the three tenths at which smoke begins. The hit of
    // 0 that follows takes nothing away but makes the battle look at what is left.
    data().curHP = 0.29 * data().FullHP();
    battle().ChkDamage(0);
    const ParticleSlot& smoke = battle().particles.particleSlots[Index(ParticleId::Smoke)];
    ASSERT_TRUE(smoke.active);
    EXPECT_EQ(smoke.position, battle().at.Centre(0, -520));
    EXPECT_EQ(smoke.scale, 2.0F);
}

// Before the battle has begun a tap does nothing; between two enemies it charges the guns that have been
// bought, unless the HQ fires by itself.
TEST_F(CombatTest, WhatATapChargesWhenThereIsNothingToFireAt) {
    // The first row keeps plenty of hit points, so it is the status, not a dead enemy, that makes
    // the tap do nothing there.
    const struct {
        const char* what;
        GameStatus status;
        double hitPoints;
        bool hqAuto;
        int charge;
    } taps[] = {
        {"before the battle has begun", GameStatus::Start, 1e9, false, 0},
        {"between two enemies", GameStatus::EnemyDown, 0, false, 1},
        {"between two enemies while the HQ fires by itself", GameStatus::EnemyDown, 0, true, 0},
    };
    for (const auto& [what, status, hitPoints, hqAuto, charge] : taps) {
        SCOPED_TRACE(what);
        // Two guns are bought and one is not, so that one tap shows both that it charges the
        // former and that it passes over the latter.
        StartDuel([](UserData& data) {
            data.hqData[HqMachineGuns].level = data.hqData[HqLightCannons].level = 1;
            data.hqData[HqGiantCannon].level = 0;
        });
        for (HqData& unit : data().hqData) {
            // With 100 taps needed, a single tap cannot fire a gun and reset its count, so the
            // charge can be read straight from tapCount.
            unit.tapsNeeded = 100;
            unit.tapCount = 0;
        }
        battle().gameStatus = status;
        data().curHP = hitPoints;
        progress().hqAutoOn = hqAuto;
        const int manualTaps = data().manualTaps;
        battle().TouchTap(false, {});
        EXPECT_EQ(data().hqData[HqMachineGuns].tapCount, charge);
        EXPECT_EQ(data().hqData[HqLightCannons].tapCount, charge);
        EXPECT_EQ(data().hqData[HqGiantCannon].tapCount, 0) << "a gun that has not been bought";
        // While the HQ fires by itself the tap charges nothing here, yet it is still counted as
        // the player's and still shows its spark. Before the battle it does neither.
        EXPECT_EQ(data().manualTaps, manualTaps + (status == GameStatus::Start ? 0 : 1));
        EXPECT_EQ(battle().particles.particleSlots[Index(ParticleId::Tap)].active,
                  status != GameStatus::Start);
    }
}

TEST_F(CombatTest, OnlyTheGiantCannonsShellShakesTheGround) {
    StartDuel([](UserData& data) {
        for (HqData& unit : data.hqData) {
            unit.level = 1;
        }
    });
    for (int index = 0; index < kHqCount; ++index) {
        // No time passes between the rounds, so without this the giant cannon's shake would still
        // be set when the next unit is checked.
        data().shakeMode = ShakeNone;
        battle().LandHqShell(index);
        EXPECT_EQ(data().shakeMode, index == HqGiantCannon ? ShakeVertical : ShakeNone)
            << "HQ unit " << index;
    }
}

// The machine guns call a blast at the first, sixth, eleventh and sixteenth of every sixteen taps, each
// blast its own.
TEST_F(CombatTest, TheMachineGunsCallFourBlastsInSixteenTaps) {
    StartDuel([](UserData& data) { data.hqData[HqMachineGuns].level = 1; });
    std::vector<std::pair<int, int>> blasts;
    // Two rounds of sixteen, to show that the pattern starts over. Taps count from 0 here, so the
    // sixth tap is 5 and the second round begins at 16.
    for (int tap = 0; tap < 32; ++tap) {
        battle().TouchTap(false, {});
        for (int blast = 0; blast < 4; ++blast) {
            // A running barrage timer is the sign that this tap called the blast. It is stopped
            // once noted, or the following taps would find it running and count it again.
            if (!battle().timers[Nth(TimerId::Barrage0, blast)].running) continue;
            blasts.emplace_back(tap, blast);
            battle().StopTimer(Nth(TimerId::Barrage0, blast));
        }
    }
    EXPECT_EQ(blasts, (std::vector<std::pair<int, int>>{
                          {0, 0}, {5, 1}, {10, 2}, {15, 3}, {16, 0}, {21, 1}, {26, 2}, {31, 3}}));
}

// The spread is the full width and height about the enemy's position, so a shot may stray by half
// of it to either side.
TEST_F(CombatTest, ShotsLandAllOverTheEnemyWithinItsSpread) {
    StartDuel([](UserData&) {});
    const EnemyData& enemy = battle().Enemy();
    float left = enemy.posX;
    float right = enemy.posX;
    float top = enemy.posY;
    float bottom = enemy.posY;
    // The outer band that must be reached on each side, from a third to a half of the spread, is a
    // sixth of the whole. With evenly scattered shots, a thousand of them leave practically no
    // chance of missing it.
    for (int shot = 0; shot < 1000; ++shot) {
        float x = 0;
        float y = 0;
        battle().AimAtEnemy(x, y);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    EXPECT_GE(left, enemy.posX - enemy.spreadX / 2);
    // For a spread of 300 the leftmost shot must lie 100 to 150 to the left of the enemy. The
    // first bound catches shots that stray too far, this one shots that huddle in the middle.
    EXPECT_LT(left, enemy.posX - enemy.spreadX / 3);
    EXPECT_LT(right, enemy.posX + enemy.spreadX / 2);
    EXPECT_GT(right, enemy.posX + enemy.spreadX / 3);
    EXPECT_GE(top, enemy.posY - enemy.spreadY / 2);
    EXPECT_LT(top, enemy.posY - enemy.spreadY / 3);
    EXPECT_LT(bottom, enemy.posY + enemy.spreadY / 2);
    EXPECT_GT(bottom, enemy.posY + enemy.spreadY / 3);
}

// Each of the five guns and the eight tanks sounds its own shot, and a kill bursts with a sound besides the
// gold's.
TEST_F(CombatTest, EachGunAndTankSoundsItsOwnShotAndAKillBursts) {
    StartDuel([](UserData& data) { SetLateGame(data, 1, kLastStage); });
    // The first sound of each shot, told apart.
    const auto shotSounds = [this](int count, const std::function<void(int)>& fire) {
        std::set<std::string> sounds;
        for (int shooter = 0; shooter < count; ++shooter) {
            // Cleared before each shot, so that the front entry is this shooter's own sound and
            // not an earlier one's.
            audio.effects.clear();
            fire(shooter);
            // A silent shooter adds an empty string. One such entry would still leave the set at
            // its full size, which is why the checks below also ask that the empty string is
            // absent.
            sounds.insert(audio.effects.empty() ? "" : audio.effects.front());
        }
        return sounds;
    };
    const auto guns = shotSounds(kHqCount, [this](int index) { battle().FireHqUnit(index); });
    EXPECT_EQ(guns.size(), kHqCount);
    EXPECT_FALSE(guns.contains(""));
    const auto tanks = shotSounds(kSlotCount, [this](int slot) { battle().FireTank(slot); });
    EXPECT_EQ(tanks.size(), kSlotCount);
    EXPECT_FALSE(tanks.contains(""));

    audio.effects.clear();
    // With 1 hit point left, a hit of 1 kills, and ChkDamage reports the kill by returning true.
    data().curHP = 1;
    ASSERT_TRUE(battle().ChkDamage(1));
    // The sounds are put in a set, so one played twice counts once: two different ones must be
    // heard.
    EXPECT_EQ(std::set(audio.effects.begin(), audio.effects.end()).size(), 2U);
}

TEST_F(CombatTest, AShellInFlightWhenTheHqAutoItemStartsOrEndsHitsOnce) {
    StartDuel([](UserData& data) { data.hqData[HqLightCannons].level = 1; });
    // Without the machine guns, the hit points lost are the light cannons' doing alone.
    data().hqData[HqMachineGuns].level = 0;
    for (const bool autoAtFiring : {true, false}) {
        SCOPED_TRACE(autoAtFiring ? "fired by itself" : "fired by a tap");
        progress().hqAutoOn = autoAtFiring;
        const double hitPoints = data().curHP = 1e9;
        battle().FireHqUnit(HqLightCannons);
        // The item is switched while the shell is in the air, in both directions. A landing that
        // went by the switch as it stands now, and not by the shot, could then hit twice or not at
        // all.
        progress().hqAutoOn = !autoAtFiring;
        Skip(200);
        EXPECT_GT(hitPoints - data().curHP, 0);
        // The total lost equals the last hit, which rules out a second one.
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
    // Slot 6 holds the passive that a critical hit sets off. It runs for ten seconds: it must
    // still be on after the first five, when the hits begin to pay, and be gone after the second
    // five.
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
    // This passive pays at the firing, before any shell lands, and goes by the tank's attack: an
    // attack of 200 with an effectnum1 of 0.1 pays 20.
    EXPECT_DOUBLE_EQ(data().gold, data().getHeroAtk(kPerShotSlot) * data().TankOf(kPerShotSlot).effectnum1);
    // Set by hand to spare the five seconds' wait. The payment then goes by the damage the hit
    // really did, not by the tank's attack.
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
        // A kill takes both factors, 2 from the gold rush and 1.5 from the lab, so 100 becomes
        // 300. A plain gain takes neither, and a tap takes the skill's effect without the lab's.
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
    // The gold is credited at once, but the figure on show moves only as frames run: none has run
    // since the gains, and 35 are enough for it to catch up.
    EXPECT_EQ(battle().ShownGold(), 0);
    Frames(35);
    EXPECT_EQ(battle().ShownGold(), data().gold);

    // The tap itself throws coins instead of its spark.
    battle().TouchTap(false, {});
    EXPECT_TRUE(battle().particles.particleSlots[Index(ParticleId::TapCoin)].active);
    EXPECT_FALSE(battle().particles.particleSlots[Index(ParticleId::Tap)].active);
}

TEST_F(CombatTest, AKillPaysItsEnemysGoldAndBurstsIntoItsCoins) {
    constexpr int kNoLab = -1;
    const struct {
        const char* what;
        bool boss;
        EnemyKind kind;
        bool goldRush;
        int lab;
        // Points at the figure in UserData that this kind of enemy pays, so that the check can
        // read it from the running game.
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
        // Every kill takes place on soil, so the soil lab has its ground, and the other rows show
        // what is paid there without it. The table must hold a soil row, or the index would lie
        // past its end.
        StartDuel([boss](UserData& data) {
            if (boss) SetBossFight(data);
            const auto soil = std::ranges::find(data.fieldReadData, GroundSoil1, &FieldReadData::ground);
            data.gameData.fieldRow = static_cast<int>(soil - data.fieldReadData.begin());
        });
        battle().Enemy().kind = kind;
        // The state alone switches the rush on, without its timer. It doubles the gold but throws
        // ten times the coins, 600 for 60.
        if (goldRush) data().skillData[SkillGoldRush].state = SkillStateInUse;
        // The trucks' lab is tried on a tank as well, where it must leave the pay at factor 1.
        if (lab != kNoLab) data().labData[lab] = {.level = 1, .value = 3};
        const double before = data().gold;
        data().curHP = 1;
        // The kill and its payment are separate steps: ChkDamage ends the enemy, and PayKillReward
        // then pays.
        ASSERT_TRUE(battle().ChkDamage(1));
        battle().PayKillReward();
        EXPECT_DOUBLE_EQ(data().gold - before, factor * data().*gold);

        const engine::Point enemy = battle().at.Centre(battle().Enemy().posX, battle().Enemy().posY);
        for (const ParticleId id : {ParticleId::CoinBurst, ParticleId::EnemyExplosion}) {
            EXPECT_EQ(battle().particles.particleSlots[Index(id)].position, enemy) << Index(id);
        }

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
        // This leaves 300 of 1000, exactly three tenths, which is not yet below the limit; one
        // point more leaves 299 and starts the smoke.
        battle().ChkDamage(700);
        EXPECT_FALSE(battle().enemySmoke) << "at three tenths";
        battle().ChkDamage(1);
        EXPECT_TRUE(battle().enemySmoke);

        // A later hit lets the smoke billow on.
        const engine::ParticleSystem& smoke =
            *battle().particles.particleSlots[Index(ParticleId::Smoke)].system;
        Frames(30);
        // Were the smoke started anew by the next hit, its puffs would drop to almost none. More
        // than half must remain, which allows for those that fade in that one frame.
        const std::size_t puffs = smoke.layers()[0].quads().size();
        battle().ChkDamage(1);
        Frames(1);
        EXPECT_GT(smoke.layers()[0].quads().size(), puffs / 2) << "of " << puffs;

        data().curHP = 1;
        ASSERT_TRUE(battle().ChkDamage(1));
        EXPECT_FALSE(battle().particles.particleSlots[Index(ParticleId::Smoke)].active)
            << "the wreck smokes no more";
    }
}

TEST_F(CombatTest, WhileTheHqFiresByItselfThePlayersTapsChargeItsCannonsMoreSlowly) {
    StartDuel([](UserData& data) { data.hqData[HqLightCannons].level = 1; });
    progress().hqAutoOn = true;
    HqData& cannons = data().hqData[HqLightCannons];
    // Ten is more than the eight taps that will count in this test, so no shot fires and resets
    // the count.
    cannons.tapsNeeded = 10;
    data().hqReadData[HqLightCannons].atktapmin = 5;
    const int charge = cannons.tapCount = 0;
    std::vector<int> counts;
    for (int tap = 0; tap < 6; ++tap) {
        battle().TouchTap(false, {});
        counts.push_back(cannons.autoTapCount);
    }
    // autoTapCount goes round in threes, and tapCount gains one each time it returns to 0: six
    // taps make two.
    EXPECT_EQ(counts, (std::vector{1, 2, 0, 1, 2, 0})) << "one tap in three counts";
    EXPECT_EQ(cannons.tapCount, charge + 2);

    progress().hqAutoOn = false;
    for (int tap = 0; tap < 6; ++tap) {
        battle().TouchTap(false, {});
    }
    EXPECT_EQ(cannons.tapCount, charge + 2 + 6) << "without the item each tap counts";
}

TEST_F(CombatTest, TheFrontTanksShellsFlyFasterAndOneTankInTwentyJamsForThreeSeconds) {
    StartDuel([](UserData& data) { SetTank(data, PassiveFrenzy); });
    // Slots 3 and 4 lie on either side of the border between the front tanks and the rest; 0 and 7
    // are the outer ends.
    for (const auto& [slot, flightMs] : {std::pair{0, 80}, {3, 80}, {4, 150}, {7, 150}}) {
        battle().FireTank(slot);
        EXPECT_EQ(battle().timers[Nth(TimerId::TankShell0, slot)].initial, flightMs) << "slot " << slot;
    }

    constexpr int kFrenzySlot = 2;
    const MultiTimer::TimerData& reload = battle().timers[Nth(TimerId::TankFire0, kFrenzySlot)];
    int jams = 0;
    for (int shot = 0; shot < 10'000; ++shot) {
        // Each round starts from FrenzyOff, so a jam that is found was drawn by this reload and is
        // not left over from an earlier one.
        data().passive13030State = FrenzyOff;
        battle().ReloadTank(kFrenzySlot);
        if (data().passive13030State != FrenzyJammed) continue;
        ++jams;
        // A jam adds its three seconds to the tank's usual interval and does not replace it.
        EXPECT_EQ(reload.initial, data().getHeroInterval(kFrenzySlot) + 3 * kSecondMs);
    }
    // One in twenty of 10,000 is 500. Chance alone moves the count by about 22 either way, and the
    // margin of 60 leaves room for that.
    EXPECT_NEAR(jams, 500, 60);

    // At one in twenty, a thousand reloads would bring about fifty jams if the running frenzy did
    // not prevent them.
    for (int shot = 0; shot < 1000; ++shot) {
        data().passive13030State = FrenzyRunning;
        battle().ReloadTank(kFrenzySlot);
        ASSERT_EQ(data().passive13030State, FrenzyRunning) << "no jam while the frenzy runs";
    }
}

// Each one just before its time is up, and at it.
TEST_F(CombatTest, EachTimedPassiveLastsItsTime) {
    const struct {
        const char* what;
        Preparation prepare;
        std::function<void(CombatTest&)> trigger;
        // Tells whether the passive's time is still running. For the wait for gold per hit this is
        // the flag being off, since there the flag comes on when the time is up.
        std::function<bool(const UserData&)> lasts;
        int ms;
        // Whether a second trigger halfway through is let alone.
        bool once = false;
    } passives[] = {
        {"the opening fire", [](UserData& data) { SetTank(data, PassiveOpeningFire); },
         [](CombatTest& test) { test.battle().StartHeroAttack(); },
         [](const UserData& data) { return data.passiveFlag11010; }, 2 * kSecondMs},
        {"the wait for gold per hit", [](UserData& data) { SetTank(data, PassiveGoldPerHit); },
         [](CombatTest& test) { test.battle().StartHeroAttack(); },
         [](const UserData& data) { return !data.passiveFlag11020; }, 5 * kSecondMs},
        {"the frenzy", [](UserData& data) { SetTank(data, PassiveFrenzy); },
         [](CombatTest& test) {
             // The frenzy's time starts when the tank's shell lands in this state, so both steps
             // are needed to set it off.
             test.data().passive13030State = FrenzyBegun;
             test.battle().LandTankShell(2);
         },
         [](const UserData& data) { return data.passive13030State != FrenzyOff; }, 3 * kSecondMs},
        {"the power after a critical hit", [](UserData& data) { SetTank(data, PassiveAfterCritical); },
         [](CombatTest& test) { test.battle().TriggerCriticalPassives(6); },
         [](const UserData& data) { return data.passiveFlag17030; }, 10 * kSecondMs, true},
        {"the chain of critical hits", [](UserData& data) { SetTank(data, PassiveChainCritical); },
         [](CombatTest& test) { test.battle().TriggerCriticalPassives(4); },
         [](const UserData& data) { return data.forcedCritState != ForcedCritOff; }, 20 * kSecondMs, true},
        {"the tank's power after an air strike", [](UserData& data) { SetTank(data, PassiveAfterAirStrike); },
         [](CombatTest& test) { test.battle().LandAirStrike(); },
         [](const UserData& data) { return data.passiveFlag17020; }, 30 * kSecondMs},
        {"the lab's power after an air strike",
         [](UserData& data) { data.labData[LabAfterAirStrikeAttack] = {.level = 1, .value = 1}; },
         [](CombatTest& test) { test.battle().LandAirStrike(); },
         [](const UserData& data) { return data.lab49Active; }, 30 * kSecondMs},
    };
    for (const auto& [what, prepare, trigger, lasts, ms, once] : passives) {
        SCOPED_TRACE(what);
        StartDuel(prepare);
        trigger(*this);
        // For a passive of ten seconds the second trigger comes at five, and the checks at 9.9 and
        // 10. Had it started the time anew, the passive would still be on at 10 and the last check
        // would fail.
        if (once) {
            Skip(ms / 2);
            trigger(*this);
            Skip(ms / 2 - 100);
        } else {
            Skip(ms - 100);
        }
        EXPECT_TRUE(lasts(data()));
        Skip(100);
        EXPECT_FALSE(lasts(data()));
    }
}

// A tank that has not been bought never fires; one whose shell finds a wreck waits for the next enemy.
TEST_F(CombatTest, ATankFiresOnlyOnceBoughtAndShowsNothingAtAWreck) {
    StartDuel([](UserData& data) {
        for (HeroData& tank : data.heroData) {
            tank.level = 0;
        }
        data.heroData[0].level = 1;
    });
    battle().StartHeroAttack();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(battle().timers[Nth(TimerId::TankFire0, slot)].running, slot == 0) << "slot " << slot;
    }

    // Stopped so that the last check of this test can tell whether firing at a wreck or landing on
    // one starts the reload again.
    battle().StopTimer(TimerId::TankFire0);
    // No hit points left makes the enemy a wreck without going through a kill, so no reward is due
    // from it.
    data().curHP = 0;
    audio.effects.clear();
    const double gold = data().gold;
    battle().FireTank(0);
    EXPECT_FALSE(battle().particles.particleSlots[Index(ParticleId::TankMuzzle0)].active) << "no flash";
    EXPECT_TRUE(audio.effects.empty()) << "no sound";
    EXPECT_EQ(data().heroData[0].shotCount, 0);
    battle().LandTankShell(0);
    battle().PayKillReward();
    EXPECT_EQ(data().gold, gold) << "a wreck pays nothing more";
    EXPECT_EQ(battle().Enemy().hitKick, 0);
    EXPECT_FALSE(battle().timers[TimerId::TankFire0].running) << "the tank waits for the next enemy";
}

TEST_F(CombatTest, OnlyABoughtSkillThatIsReadyStartsAtATapOnItsButton) {
    const struct {
        const char* what;
        int level;
        SkillState state;
        bool starts;
    } skills[] = {
        {"not bought", 0, SkillStateReady, false},
        {"ready", 1, SkillStateReady, true},
        {"cooling down", 1, SkillStateCooling, false},
    };
    for (const auto& [what, level, state, starts] : skills) {
        SCOPED_TRACE(what);
        StartDuel([level](UserData& data) { data.skillData[SkillAttackBoost].level = level; });
        // The state is set on the running game, after the start, so that the button meets exactly
        // the state of the row.
        data().skillData[SkillAttackBoost].state = state;
        Tap(MainButton::Skill0);
        EXPECT_EQ(battle().timers[TimerId::AttackBoostUse].running, starts);
        // A skill that does not start must also keep out of the in-use state, not merely leave its
        // timer alone.
        EXPECT_EQ(data().skillData[SkillAttackBoost].state == SkillStateInUse, starts);
    }

    // Each timed skill glows about the HQ, the attack boost at its guns and the gold rush lower down.
    StartDuel([](UserData& data) {
        data.skillData[SkillAttackBoost].level = data.skillData[SkillGoldRush].level = 1;
    });
    Tap(MainButton::Skill0);
    Tap(MainButton::Skill1);
    const HqData& guns = data().hqData[HqMachineGuns];
    // The second number is the distance below the machine guns in design units; y grows downwards,
    // so 200 is lower than 50. The skill's own number picks its aura, counted from SkillAura0.
    for (const auto& [skill, below] : {std::pair{SkillAttackBoost, 50}, {SkillGoldRush, 200}}) {
        const ParticleSlot& aura =
            battle().particles.particleSlots[Index(Nth(ParticleId::SkillAura0, skill))];
        EXPECT_TRUE(aura.active);
        EXPECT_EQ(aura.position, battle().at.Centre(guns.posX, guns.posY + below)) << "skill " << skill;
    }
    // Both skills were started one after the other, and the second must not drive the first one's
    // message away.
    EXPECT_TRUE(ShowsMessage(StringId::MessageAttackBoostRunning));
    EXPECT_TRUE(ShowsMessage(StringId::MessageGoldRushRunning));
}

}  // namespace
