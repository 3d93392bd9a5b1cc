/*
 * Checks the formulas for attack, critical hits, reload and skills, and how labs, tank passives,
 * skills and medals change them. Most tests write plain figures such as an attack of 100 straight
 * into the data, so that a factor can be read off the result. Chance is removed by rigging the
 * next roll or by arming a forced critical. A rigged roll is used up by the first draw and an
 * armed critical by the first request, so both are set again before each call that needs them.
 */
#include <climits>
#include <set>

#include "data/Fixture.h"

namespace {

class Formulas : public DataTest {
protected:
    Formulas() {
        data.SetChapterEnemyData();
        data.SetNextEnemy(1, false);
    }

    // Changes the table row behind the current enemy and not the enemy itself, so it also holds
    // for others that share the row.
    void SetEnemyNation(NationId nation) {
        data.enemyReadData[data.enemyData[data.gameData.enemySlot].row].nation = nation;
    }

    float CriticalOf(int slot) {
        // Armed before each call, because getHeroCrt uses the forced critical up.
        data.forcedCritState = ForcedCritArmed;
        return data.getHeroCrt(slot);
    }

    // Every figure that a lab can change, by name, in a battle without passives.
    std::map<std::string, double> Figures() {
        std::map<std::string, double> figures;
        const auto add = [&](const std::string& name, int count, auto figure) {
            for (int i = 0; i < count; ++i)
                figures[name + std::to_string(i)] = figure(i);
        };
        add("hqAtk", 5, [&](int i) { return data.getHqAtk(i); });
        add("hqTaps", 5, [&](int i) { return data.getHqNeedTab(i); });
        add("hqCrt", 5, [&](int i) {
            // A roll of 0 is below any chance above zero, so the critical succeeds and its factor
            // shows. Each unit draws a number of its own, so each needs its own rigging.
            RigRoll(10'000, 0);
            return data.getHqCrt(i);
        });
        add("atk", 8, [&](int i) { return data.getHeroAtk(i); });
        add("crt", 8, [&](int i) { return CriticalOf(i); });
        add("reload", 8, [&](int i) { return data.getHeroInterval(i); });
        add("effect", 3, [&](int i) { return data.getSkillEffect(i); });
        add("cooldown", 3, [&](int i) { return data.getSkillLockInterval(i); });
        add("gen", 9, [&](int i) { return data.getEnemyGen(i); });
        return figures;
    }

    // The figures that a lab changes, such as "atk23 crt0" for two slots' attack and one's critical factor.
    std::string ChangedBy(int lab) {
        // Compares the figures before and after the lab is researched. A key is a name and one
        // digit, so a group may have at most ten entries. The map sorts the keys, which is why the
        // expected texts name their groups in alphabetical order.
        const auto before = Figures();
        Research(lab);
        std::string changed;
        std::string lastName;
        for (const auto& [key, value] : Figures()) {
            if (value == before.at(key)) continue;
            const std::string name = key.substr(0, key.size() - 1);
            // The exchange stores the current name and returns the one before. The name is
            // therefore written once per group and then only digits follow: atk2 and atk3 make
            // "atk23".
            if (std::exchange(lastName, name) != name) changed += (changed.empty() ? "" : " ") + name;
            changed += key.back();
        }
        // Takes the lab back, so that the next comparison starts without it.
        data.labData[lab] = {};
        return changed;
    }
};

TEST_F(Formulas, EachLabChangesItsOwnFiguresOnItsOwnGrounds) {
    // Attacks and ratings must not be zero, since a factor on zero changes nothing and the lab
    // would seem idle.
    for (HqData& unit : data.hqData) {
        unit.attack = 100;
        unit.crit = 50;
    }
    for (HeroData& hero : data.heroData)
        hero.attack = 100;
    // Takes the first tank of each slot, except in slot 6, where row 19 is the second one, 17020.
    // None of them is bought here, so their passives stay out of the figures.
    for (int slot = 0; slot < 8; ++slot)
        data.heroData[slot].tankRow = slot == 6 ? 19 : 3 * slot;
    // These three leave the nation that the fixture gives to all tanks, so a lab that goes by
    // nation can single out a slot.
    data.TankOf(1).nation = NationUsa;
    data.TankOf(2).nation = NationBritain;
    data.TankOf(4).nation = NationUssr;
    // Some labs work only while the boost is in use; the end of this test shows them idle in its
    // other states.
    data.skillData[SkillAttackBoost].state = SkillStateInUse;

    struct Case {
        int lab;
        std::string changes;
        // A lab without a list of its own applies on all seven grounds.
        std::set<int> grounds = {0, 1, 2, 3, 4, 5, 6};
    };
    const std::string allCriticals = "crt01234567 hqCrt01234";
    const std::vector<Case> cases = {{0, "hqTaps4"},
                                     {1, "hqTaps3"},
                                     {2, "hqAtk4"},
                                     {3, "hqTaps2"},
                                     {4, "hqCrt2"},
                                     {5, "hqAtk2"},
                                     {6, "hqTaps1"},
                                     {7, "hqCrt1"},
                                     {8, "hqCrt0"},
                                     {9, "hqAtk0"},
                                     {10, "hqCrt4", {4, 5}},
                                     {11, "hqAtk1", {3}},
                                     {12, "hqCrt3", {2}},
                                     {13, "hqCrt0", {2}},
                                     {14, "hqCrt1", {0, 1}},
                                     {20, "reload01234567"},
                                     {21, "atk3"},
                                     {22, "atk456"},
                                     {23, "crt567"},
                                     {24, "crt56"},
                                     {25, "reload1"},
                                     {26, "atk0 crt0"},
                                     {27, "atk23"},
                                     {28, "atk01234567"},
                                     {29, "crt01234567", {4, 5}},
                                     {30, "reload01234567", {3}},
                                     {31, "crt2", {2}},
                                     {32, "atk1", {6}},
                                     {33, "atk4", {3}},
                                     {40, "atk01234567 hqAtk01234"},
                                     {41, "gen0"},
                                     {42, ""},
                                     {43, "effect0 hqAtk01234"},
                                     {44, "cooldown2"},
                                     {45, "cooldown0"},
                                     {46, "effect2"},
                                     {47, ""},
                                     {48, "effect1"},
                                     {49, ""},
                                     {50, "reload01234567"},
                                     {51, allCriticals, {0, 1}},
                                     {52, "", {4, 5}},
                                     {53, allCriticals, {3}},
                                     {54, allCriticals, {0, 1}},
                                     {55, allCriticals, {6}}};
    for (const Case& test : cases) {
        // Tries the lab on the grounds where it must do nothing as well as on its own, so a lab
        // that ignores the ground is caught.
        for (int ground = 0; ground < 7; ++ground) {
            SCOPED_TRACE(testing::Message() << "lab " << test.lab << ", ground " << ground);
            SetGround(GroundType(ground));
            const bool applies = test.grounds.contains(ground);
            EXPECT_EQ(ChangedBy(test.lab), applies ? test.changes : "");
            // The battle screen asks for these itself.
            if (!test.changes.empty()) continue;
            // ChangedBy has taken the lab back, so it is researched again before the direct
            // question.
            Research(test.lab);
            EXPECT_EQ(data.ChkLabPassive(test.lab), applies);
        }
    }

    // The attack boost counts while it is in use only, not while it cools down.
    SetGround(GroundGrass1);
    for (const SkillState state : {SkillStateReady, SkillStateCooling}) {
        data.skillData[SkillAttackBoost].state = state;
        // Joins the three answers. "effect0" comes from lab 43, which still raises the strength of
        // the skill, while labs 50 and 54 add nothing.
        EXPECT_EQ(ChangedBy(43) + ChangedBy(50) + ChangedBy(54), "effect0") << state;
    }
}

TEST_F(Formulas, BoostsMultiplyAndMedalsComeLast) {
    data.hqData[0].attack = 100;
    data.gameData.medals = 3;
    data.gameData.crossFireOn = true;
    // Cross-fire doubles the 100, and three medals add 30 percent: 100 * 2 * 1.3 = 260.
    EXPECT_EQ(data.getHqAtk(0), 260);

    Research(LabAfterAirStrikeAttack, 3);
    data.lab49Active = true;
    data.skillData[SkillAttackBoost].state = SkillStateInUse;
    EXPECT_EQ(data.getHqAtk(0), 260 * 3 * 5);
    // The passive's share is added to the attack that the lab has tripled, and cross-fire and
    // medals then multiply the sum: 600 * 2.6 = 1560. The factor 5 of the boost is missing, as it
    // acts on the HQ units and not on tanks.
    EXPECT_EQ(data.getHeroAtk(Field(PassiveHitPointShare)), (100 * 3 + 100 * 3) * 2.6);
}

TEST_F(Formulas, LabsOnOneFigureMultiplyEachOther) {
    // 2 and 4 make 8, where adding them would make 7.
    SetGround(GroundGrass1);
    for (const LabIndex lab : {LabMachineGunAttack, LabMachineGunCritical, LabFirstSlotPower})
        Research(lab, 2);
    Research(LabAllAttack, 4);
    Research(LabGrassCritical, 4);
    data.hqData[0].attack = data.heroData[0].attack = 100;
    // The HQ unit needs a lucky roll for its critical, while CriticalOf forces the tank's. Both
    // then give the plain factor 5.5 times 2 * 4 = 8.
    RigRoll(10'000, 0);
    EXPECT_EQ(data.getHqCrt(0), 8 * 5.5);
    EXPECT_EQ(std::tuple(data.getHqAtk(0), data.getHeroAtk(0), CriticalOf(0)), std::tuple(800, 800, 8 * 5.5));
}

TEST_F(Formulas, AttackPassivesApplyOnTheirCondition) {
    struct Case {
        int id;
        double attack;
        std::function<void(HeroData&)> meet;
    };
    const auto bossAt = [&](BossState state, double hitPoints) {
        // Copies the state and the hit points, because the parameters of bossAt are gone by the
        // time the case runs. The rest, data included, may be captured by reference, as it
        // outlives the cases.
        return [&, state, hitPoints](HeroData&) {
            data.gameData.bossState = state;
            data.curHP = hitPoints;
        };
    };
    // The fixture's effect number 3 turns 100 into 300 in most cases. For 12010 the enemy of stage
    // 1 has 100 hit points and its boss 1000, so 51 and 501 lie just above half, and 50 and 500 do
    // not. After a failed boss fight the ordinary enemy counts again.
    const std::vector<Case> cases = {
        {12010, 300, [&](auto&) { data.curHP = 51; }},
        // In a boss fight the half is that of the boss.
        {12010, 100, bossAt(BossStateFight, 500)},
        {12010, 300, bossAt(BossStateFight, 501)},
        {12010, 300, bossAt(BossStateFailed, 51)},
        {13010, 300, [](auto& hero) { hero.shotCount = 3; }},
        {13020, 102.5, [&](auto&) { SetEnemyNation(NationUssr); }},
        {14020, 300, [&](auto&) { data.manualTaps = 0; }},
        {15010, 300, [](auto& hero) { hero.shotCount = 1; }},
        {16020, 300, [&](auto&) { SetEnemyNation(NationGermany); }},
        // Counted from the reload that the labs leave: 650, not the stored 1300.
        {17010, -500,
         [&](auto& hero) {
             hero.interval = 1300;
             // This lab stays researched for the cases below, as nothing takes it back. A new case
             // that depends on the reload belongs above this one.
             Research(LabTankInterval, 0.5);
         }},
        {17020, 300, [&](auto&) { data.passiveFlag17020 = true; }},
        {17030, 300, [&](auto&) { data.passiveFlag17030 = true; }},
        {18020, 400, [](auto& hero) { hero.shotCount = 1; }},
        {18030, 300, [](auto&) { RigRoll(100, 6); }},
    };
    for (const Case& test : cases) {
        const int slot = Field(test.id);
        // Sets every condition so that it is just missed, and the plain attack of 100 proves it.
        // The case's own function then meets a single one, so the difference is the work of that
        // passive. A roll of 7 misses where 6 would hit.
        data.curHP = 50;
        data.gameData.bossState = BossStateWaves;
        data.manualTaps = 1;
        data.heroData[slot].shotCount = 2;
        data.heroData[slot].interval = 400;
        RigRoll(100, 7);
        EXPECT_EQ(data.getHeroAtk(slot), 100) << test.id;
        test.meet(data.heroData[slot]);
        // Compares for equality, which also shows that the passive was applied once and not on top
        // of an earlier call.
        EXPECT_EQ(data.getHeroAtk(slot), test.attack) << test.id;
        // A tank that has not been bought has no passive.
        data.heroData[slot].level = 0;
        EXPECT_EQ(data.getHeroAtk(slot), 100) << test.id << " unbought";
    }
}

TEST_F(Formulas, CriticalPassivesRaiseTheFactor) {
    SetEnemyNation(NationGermany);
    // 12020 counts the stored reload, 880, not the 440 that this lab makes of it.
    Research(LabTankInterval, 0.5);
    // The factor counts in multiples of the plain critical, 5.5. The last tank, 18020, has a
    // passive on attack only, so its factor stays 1.
    for (const auto& [id, factor] : {std::pair(12020, 7), {16020, 2}, {16030, 3}, {18010, 3}, {18020, 1}}) {
        const int slot = Field(id);
        data.heroData[slot].interval = 880;
        data.heroData[slot].shotCount = 1;
        EXPECT_EQ(CriticalOf(slot), factor * 5.5) << id;
    }
    EXPECT_EQ(data.forcedCritState, ForcedCritUsed);
    // The critical forced in the loop is spent and none is armed again, so this request gets no
    // critical.
    EXPECT_EQ(data.getHeroCrt(0), 1);
}

TEST_F(Formulas, TheCriticalChanceEndsAtTwoPercent) {
    // The chance is rating / resistance * 200, at most 200 of 10,000: 25 against 50 gives 100.
    // INT_MAX must reach the ceiling without overflowing on the way, and a resistance of 0 gives
    // the ceiling too instead of a division by zero.
    const std::vector<std::array<int, 3>> cases = {
        {0, 50, 0}, {25, 50, 100}, {50, 50, 200}, {INT_MAX, 50, 200}, {1, 0, 200}};
    for (const auto& [rating, resistance, chance] : cases) {
        data.hqData[0].crit = rating;
        data.crtRes = resistance;
        // A roll equal to the chance fails and the one just below it succeeds, so these two calls
        // pin the limit exactly.
        RigRoll(10'000, chance);
        EXPECT_EQ(data.getHqCrt(0), 1) << rating;
        // No roll lies below a chance of 0, and RigRoll would search for -1 without end.
        if (chance == 0) continue;
        RigRoll(10'000, chance - 1);
        EXPECT_EQ(data.getHqCrt(0), 5.5) << rating;
    }
    // The chance is out of ten thousand.
    data.crtRes = data.hqData[0].crit = 50;
    // If the roll were taken out of a hundred or a thousand, this number would leave the remainder
    // 0 and give a critical.
    RigRoll(10'000, 1'000);
    EXPECT_EQ(data.getHqCrt(0), 1);
    // A tank rolls on its own rating: 25 of 50 is a chance of 100.
    data.hqData[0].crit = 0;
    data.heroData[0].crit = 25;
    for (const auto& [roll, factor] : {std::pair(99, 5.5F), {100, 1.0F}}) {
        RigRoll(10'000, roll);
        EXPECT_EQ(data.getHeroCrt(0), factor) << roll;
    }
}

TEST_F(Formulas, AFrenzyNeedsTenTapsAndOneLuckyRoll) {
    const int slot = Field(PassiveFrenzy);
    const auto attackAt = [&](int taps, int roll) {
        data.manualTaps = taps;
        RigRoll(100, roll);
        return data.getHeroAtk(slot);
    };
    // Below ten taps a jammed frenzy is released, so the next tenth tap may roll again. A roll of
    // 10 is just too high and 9 is lucky.
    data.passive13030State = FrenzyJammed;
    EXPECT_EQ(attackAt(9, 0), 100);
    EXPECT_EQ(data.passive13030State, FrenzyOff);
    EXPECT_EQ(attackAt(10, 10), 100);
    EXPECT_EQ(attackAt(10, 9), 300);
    EXPECT_EQ(attackAt(9, 0), 100);
    // One lucky roll is enough. The dip to nine taps paid nothing but did not end the frenzy, so
    // even a roll of 99 pays now.
    EXPECT_EQ(attackAt(10, 99), 300);
}

TEST_F(Formulas, OnlyThePassivesOfChanceRoll) {
    Field(PassiveFreeLevel);
    Field(PassiveHeavyCritical);
    EXPECT_EQ(CountRolls([&] { data.GetDPS(); }), 0);
    const int lucky = Field(PassiveLuckyShot);
    EXPECT_EQ(CountRolls([&] { data.getHeroAtk(lucky); }), 1);
    // The forced critical still draws its one number, so forcing it doesn't shift the rolls that
    // come after.
    EXPECT_EQ(CountRolls([&] { CriticalOf(0); }), 1);
    for (const int roll : {1, 2}) {
        RigRoll(100, roll);
        EXPECT_EQ(data.ChkHeroPassive(PassiveFreeLevel, 0), roll < 2);
    }
}

TEST_F(Formulas, TheHudsFigureTakesThePassivesAsTheyStandAndRollsNothing) {
    // The tank, the frenzy's state and this second's taps; then the factor on the tank's attack.
    const struct {
        TankPassive passive;
        FrenzyState frenzy;
        int taps;
        double factor;
    } cases[] = {
        {PassiveFrenzy, FrenzyOff, 30, 1},     {PassiveFrenzy, FrenzyBegun, 10, 3},
        {PassiveFrenzy, FrenzyRunning, 30, 3}, {PassiveFrenzy, FrenzyRunning, 9, 1},
        {PassiveFrenzy, FrenzyJammed, 30, 1},  {PassiveLuckyShot, FrenzyOff, 0, 1},
    };
    for (const auto& [passive, frenzy, taps, factor] : cases) {
        const int slot = Field(passive);
        data.heroData[slot].interval = 500;
        data.passive13030State = frenzy;
        data.manualTaps = taps;
        double figure = 0;
        EXPECT_EQ(CountRolls([&] { figure = data.GetDPS(); }), 0) << slot << ", " << frenzy;
        // An attack of 100 with a reload of 500 ms makes two shots a second, hence 200.
        EXPECT_EQ(figure, 200 * factor) << slot << ", " << frenzy;
        // Reading the figure must not move the frenzy on, or showing the HUD would change the
        // battle.
        EXPECT_EQ(data.passive13030State, frenzy);
        // Takes the tank out of the sum, so that the next case, perhaps in another slot, starts
        // with no tank firing.
        data.heroData[slot].level = 0;
    }
}

TEST_F(Formulas, TapsShortenTheReloadDownToItsLimit) {
    // Each tap takes 30 ms off the 1000, so five leave 850. Twenty-five would leave 250, but the
    // limit is 400, and a negative count is treated as none.
    for (const auto& [taps, interval] : {std::pair(-3, 1000), {5, 850}, {25, 400}}) {
        data.resetHeroInterval(taps);
        EXPECT_EQ(data.getHeroInterval(7), interval);
    }
    // The boost triples what a tap takes off for slots 4 and 7: 5 * 90 = 450 leaves 550. Slot 3
    // keeps its 850.
    Field(PassiveTapBoost);
    data.resetHeroInterval(5);
    EXPECT_EQ(std::tuple(data.getHeroInterval(3), data.getHeroInterval(4), data.getHeroInterval(7)),
              std::tuple(850, 550, 550));

    // 850 times 0.75 is 637.5, cut to 637.
    data.TankOf(Field(PassiveOpeningFire)).effectnum1 = 0.75;
    data.passiveFlag11010 = true;
    EXPECT_EQ(data.getHeroInterval(0), 637);
    Research(LabTankInterval, 0.5);
    // Half of 637 would be 318, so the limit of 400 holds against labs as well as taps.
    EXPECT_EQ(data.getHeroInterval(0), 400);
}

TEST_F(Formulas, SkillsWorkUnboughtAndWithTheirPassives) {
    data.hqData[1].attack = 7;
    data.hqData[2].attack = 5;
    data.hqData[2].level = 1;
    EXPECT_EQ(data.getSkillEffect(SkillGoldRush), 0.01);
    EXPECT_EQ(data.getSkillEffect(SkillAirStrike), 150);
    Field(PassiveAirStrike);
    // The passive triples the strike by its effect number 3, from 150 to 450.
    EXPECT_EQ(data.getSkillEffect(SkillAirStrike), 450);

    Field(PassiveSkillCooldown);
    Research(LabAirStrikeCooldown, 0.5);
    EXPECT_EQ(
        std::tuple(data.getSkillLockInterval(0), data.getSkillLockInterval(1), data.getSkillLockInterval(2)),
        std::tuple(177'000, 600'000, 149'000));
    // The float 12.3 is a little above 12.3, so its cut in double ends just below 167,700.
    data.TankOf(1).effectnum1 = 12.3F;
    EXPECT_EQ(data.getSkillLockInterval(0), 167'699);
    EXPECT_EQ(
        std::tuple(data.getSkillUseInterval(0), data.getSkillUseInterval(1), data.getSkillUseInterval(2)),
        std::tuple(15'000, 15'000, 3'000));
}

TEST_F(Formulas, TheHudAddsUpTapsAndTanks) {
    data.hqData[1].level = 1;
    data.hqData[1].attack = 100;
    data.hqData[1].tapsNeeded = 10;
    data.heroData[Field(PassiveGoldPerHit)].interval = 500;
    data.lastSecondTaps = 3;
    // Ten medals double what every unit deals, and the tank fires at the reload that the labs leave.
    data.gameData.medals = 10;
    Research(LabTankInterval, 0.8F);
    // The reload is 500 * 0.8 = 400 ms, so the tank deals 250 a second. A tap is worth 20: unit 1
    // spreads its 100 over ten taps, and unit 0, owned from the start, adds 10. Three taps make
    // 60, and the medals double the sum of 310 to 620.
    EXPECT_EQ(data.GetDPS(), 2 * (100 * 1000 / 400 + 3 * 20));
    // The lab takes 10.9 off the ten taps that unit 1 needs, and the result stops at 0 instead of
    // turning negative.
    Research(LabLightCannonTaps, 10.9f);
    EXPECT_EQ(data.getHqNeedTab(1), 0);
    // A unit that needs 0 taps drops out of the sum, where its attack would otherwise be divided
    // by zero. Unit 0 remains with its 10, doubled by the medals.
    EXPECT_EQ(data.GetDPT(), 20);
}

}  // namespace
