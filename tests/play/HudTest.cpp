/*
 * Checks what the battle's HUD shows, mostly by reading sprites back: their texture names, places,
 * scales and colours. Two routes lead there: run frames and look at the last one, or clear the
 * layer, call one drawing method and read the layer's own sprites without running a frame. Glyph
 * sprites are turned into strings such as "5@-15 colon@0", so that one comparison covers both the
 * digits and their spacing. Start sets up each battle, often with a function that prepares the
 * user data; window size and language are set before it.
 */
#include <gmock/gmock.h>

#include <limits>
#include <optional>
#include <set>

#include "app/State.h"
#include "play/PlayTest.h"

namespace {

struct HudTest : PlayTest {
    // What `draw` adds to the frame, as "glyph@x" from left to right.
    std::string Glyphs(const std::function<void()>& draw) {
        // The layer is cleared first, so only what `draw` adds is read, and no frame runs. With a
        // number drawn at the default point, each x is its offset from that point.
        game->GetState().CleanLayer();
        draw();
        return GlyphsAt(
            GlyphsByX(battle().layer->rootLayer->sprites(), [](const engine::Sprite&) { return true; }));
    }

    // The sprites of the last frame whose picture's path holds the name, and that lie near `near` if given.
    int Count(std::string_view name, std::optional<engine::Point> near = {}) const {
        // Names are matched by part, so a name that begins another picture's name finds both;
        // callers add ".qvi" to tell them apart. `near` means less than 100 pixels, which picks
        // out one button's pictures among copies elsewhere.
        return static_cast<int>(
            std::ranges::count_if(game->LastFrame().sprites, [&](const engine::Sprite& sprite) {
                return sprite.texture && sprite.texture->name.find(name) != std::string::npos &&
                       (!near || std::hypot(sprite.position.x - near->x, sprite.position.y - near->y) < 100);
            }));
    }
};

// The tanks stand left and right of the HQ, each opposite its twin; each flashes on its own picture, towards
// the enemy.
TEST_F(HudTest, OnlyBoughtUnitsAreDrawnAndTheEightTanksStandInMirroredPairs) {
    const auto pictures = [this](std::string_view folder) {
        std::vector<const engine::Sprite*> drawn;
        for (const engine::Sprite& sprite : game->LastFrame().sprites) {
            if (sprite.texture && sprite.texture->name.find(folder) != std::string::npos)
                drawn.push_back(&sprite);
        }
        return drawn;
    };
    Start([](UserData& data) {
        for (HqData& unit : data.hqData) {
            unit.level = 0;
        }
        for (HeroData& tank : data.heroData) {
            tank.level = 0;
        }
        data.hqData[HqMachineGuns].level = 1;
        data.heroData[1].level = 1;
    });
    Frames(1);
    EXPECT_EQ(pictures("/Hq/").size(), 2U) << "the machine guns' body and turret";
    ASSERT_EQ(pictures("/Hero/").size(), 1U);
    EXPECT_EQ(pictures("/Hero/")[0]->texture->name, "Texture/Tank/Hero/" + data().TankOf(1).file + ".qvi");

    Start([](UserData& data) { SetLateGame(data, 1); });
    Frames(1);
    const std::vector<const engine::Sprite*> tanks = pictures("/Hero/");
    ASSERT_EQ(tanks.size(), kSlotCount);
    const float middle = battle().at.screenW / 2;
    std::set<std::pair<float, float>> places;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        // The tanks are taken to be drawn in slot order; otherwise the flash of FireTank would be
        // compared with the wrong picture.
        const engine::Sprite& tank = *tanks[slot];
        places.emplace(tank.position.x, tank.position.y);
        // Mirroring x about the middle gives 2 * middle - x: with the middle at 540, a tank at 300
        // needs a twin at 780. A tank on the centre line would be its own twin, so that is ruled
        // out below.
        EXPECT_TRUE(std::ranges::any_of(tanks, [&](const engine::Sprite* twin) {
            return std::abs(twin->position.x - (2 * middle - tank.position.x)) < 0.01 &&
                   twin->position.y == tank.position.y;
        })) << "its twin across the HQ";
        EXPECT_NE(tank.position.x, middle);

        battle().FireTank(slot);
        const engine::Point flash =
            battle().particles.particleSlots[Index(Nth(ParticleId::TankMuzzle0, slot))].position;
        EXPECT_LT(std::abs(flash.x - tank.position.x), tank.texture->width * tank.scaleX / 2);
        EXPECT_LT(flash.y, tank.position.y) << "above the middle of its picture";
        EXPECT_GT(flash.y, tank.position.y - tank.texture->height * tank.scaleY / 2);
    }
    EXPECT_EQ(places.size(), kSlotCount) << "eight places";

    // The five guns stand on one body, on the centre line.
    int bodies = 0;
    for (const engine::Sprite* part : pictures("/Hq/")) {
        if (part->texture->name.find("_body") == std::string::npos) continue;
        ++bodies;
        EXPECT_EQ(part->position.x, middle) << part->texture->name;
        EXPECT_EQ(part->position.y, pictures("/Hq/")[0]->position.y) << part->texture->name;
    }
    EXPECT_EQ(bodies, kHqCount);
}

// In design units from where each stands, frame by frame.
TEST_F(HudTest, EachKickWearsOffAtItsOwnPaceAndADestroyedEnemyGlaresAndDims) {
    Start([](UserData& data) {
        SetStage(data, kLastStage);
        data.heroData[0].level = 1;
    });
    // It measures how far a picture is moved in each frame after `kick`. The resting height is
    // copied out before the kick, since the sprite belongs to a frame that the next one replaces,
    // and the picture is looked up afresh each time. Dividing by the scale gives design units.
    const auto offsets = [this](std::string_view name, const std::function<void()>& kick, int frames) {
        const engine::Sprite* before = FindSprite(name);
        const float rest = before->position.y;
        kick();
        std::vector<float> moved;
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            const engine::Sprite* drawn = FindSprite(name);
            if (!drawn) {
                ADD_FAILURE() << name << " is not drawn";
                break;
            }
            moved.push_back((drawn->position.y - rest) / battle().at.scale);
        }
        return moved;
    };
    battle().StopTimer(TimerId::TankFire0);
    const std::string tank = "Hero/" + data().TankOf(0).file;
    const std::string enemy = "Monster/" + data().enemyReadData[battle().Enemy().row].file;
    // The first frame shows the kick in full, and it shrinks after that. The recoil loses 1 a
    // frame and stops at 0, not at -0.5; the hit kick comes back by 2 and the entry drop by 5,
    // likewise without passing 0.
    EXPECT_THAT(offsets(
                    tank, [this] { data().heroData[0].recoil = 3.5; }, 5),
                testing::ElementsAre(3.5, 2.5, 1.5, 0.5, 0));
    EXPECT_THAT(offsets(
                    enemy, [this] { battle().Enemy().hitKick = -5; }, 4),
                testing::ElementsAre(-5, -3, -1, 0));
    EXPECT_THAT(offsets(
                    enemy, [this] { battle().Enemy().entryDrop = -12; }, 4),
                testing::ElementsAre(-12, -7, -2, 0));

    // Destroyed while it still drops in, it is drawn where it stands, in white that fades to a quarter.
    std::vector<int> glare;
    // The drop of -20 is set in the same moment as the enemy is destroyed, so an offset of 0 shows
    // that the drop is no longer applied.
    EXPECT_THAT(offsets(
                    enemy,
                    [this] {
                        battle().Enemy().entryDrop = -20;
                        data().curHP = 1;
                        ASSERT_TRUE(battle().ChkDamage(1));
                        battle().ChangeGameStatus(GameStatus::EnemyDown);
                    },
                    1),
                testing::ElementsAre(0));
    EXPECT_EQ(FindSprite(enemy)->blend, engine::Blend::Additive);
    // This is the first of eleven values, taken after the one frame that `offsets` ran. Three
    // frames stay at 255, then each loses 30: after 75 the next would be 255 - 7 * 30 = 45, so the
    // floor of 64 holds.
    glare.push_back(FindSprite(enemy)->color.alpha);
    for (int frame = 1; frame <= 10; ++frame) {
        Frames(1);
        glare.push_back(FindSprite(enemy)->color.alpha);
    }
    EXPECT_THAT(glare, testing::ElementsAre(255, 255, 255, 225, 195, 165, 135, 105, 75, 64, 64));

    battle().ChangeGameStatus(GameStatus::Battle);
    EXPECT_THAT(offsets(
                    "/Monster/", [this] { battle().SetStageMonster(); }, 5),
                testing::ElementsAre(-20, -15, -10, -5, 0))
        << "a new enemy drops in";
}

TEST_F(HudTest, NumbersAreLaidOutGlyphByGlyph) {
    Start();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Fractions are cut, so 999.9 shows 999. From 1000 on, letters stand for the power of a
    // thousand and two decimals are kept, so 12'345'678 is 12.34b. After z come pairs: z is 10^78,
    // aa 10^81. Infinity is drawn as the largest finite double, 179.76cx, c and x giving 3 * 26 +
    // 24 = 102 steps of a thousand, or 10^306. A negative value draws nothing, and a 0 gets no
    // plus.
    const struct {
        double value;
        NumberStyle style;
        const char* glyphs;
    } cases[] = {
        {0, {.align = NumberAlign::Right}, "0@0"},
        {999.9, {}, "9@-16 9@0 9@16"},
        {25, {NumberFont::Size24, NumberDecoration::Seconds}, "2@-8 5@8 s@24"},
        {7, {.decoration = NumberDecoration::Plus}, "plus@-22 7@0"},
        {1050, {.align = NumberAlign::Left}, "1@8 point@24 0@40 5@56 a@78"},
        {1050,
         {.decoration = NumberDecoration::Plus, .align = NumberAlign::Left},
         "plus@2 1@24 point@40 0@56 5@72 a@94"},
        {10'000, {.align = NumberAlign::Left}, "1@8 0@24 point@40 0@56 0@72 a@94"},
        {100'000, {.align = NumberAlign::Left}, "1@8 0@24 0@40 point@56 0@72 0@88 a@110"},
        {0, {.decoration = NumberDecoration::Plus}, "0@0"},
        {12, {.k = 0.8F}, "1@-6 2@7"},
        {12'345'678, {.align = NumberAlign::Right}, "1@-94 2@-78 point@-62 3@-46 4@-30 b@-8"},
        {2.5e81, {.font = NumberFont::Critical}, "2@-133 point@-83 5@-33 0@17 a@75 a@133"},
        {-1e30, {}, ""},
        {kInfinity, {.align = NumberAlign::Left}, "1@8 7@24 9@40 point@56 7@72 6@88 c@110 x@132"},
    };
    for (const auto& [value, style, glyphs] : cases) {
        EXPECT_EQ(Glyphs([&] { battle().DrawDoubleNumber(value, {}, style); }), glyphs) << value;
    }
    // DrawNumber stops at nine digits: 999'999'999 is drawn and one more gives nothing. Unlike
    // DrawDoubleNumber, it puts the centre of the first left-aligned digit on the point itself, 0
    // rather than 8.
    EXPECT_EQ(Glyphs([&] { battle().DrawNumber(1'000'000'000, {}); }), "");
    EXPECT_EQ(Glyphs([&] { battle().DrawNumber(999'999'999, {}, {.align = NumberAlign::Left}); }),
              "9@0 9@16 9@32 9@48 9@64 9@80 9@96 9@112 9@128");
    // A trailing s makes room for itself in numbers of four digits or more, and more from seven.
    const NumberStyle seconds{NumberFont::Size24, NumberDecoration::Seconds};
    // Four digits centred alone would start at -24, and seven at -48; the s moves them 4 and 8
    // further left.
    EXPECT_EQ(Glyphs([&] { battle().DrawNumber(1234, {}, seconds); }), "1@-28 2@-12 3@4 4@20 s@36");
    EXPECT_EQ(Glyphs([&] { battle().DrawNumber(1'234'567, {}, seconds); }),
              "1@-56 2@-40 3@-24 4@-8 5@8 6@24 7@40 s@56");
    EXPECT_EQ(Glyphs([&] { battle().DrawTimeNumber(TimeNumberMode::MinutesSeconds, 1, 5, 7, {}); }),
              "0@-35 5@-15 colon@0 0@15 7@35");

    // As text, the letters are capitals and the decimals are cut too: 1'999'999 is 1.99B, not
    // 2.00B. With A at 10^3, Z is 10^78, AA 10^81 and BA, 26 steps later, 10^159.
    const std::pair<double, const char*> texts[] = {{999.9, "999"},       {1005, "1.00A"},
                                                    {1'000'000, "1.00B"}, {1'999'999, "1.99B"},
                                                    {5.5e78, "5.50Z"},    {1.251e159, "1.25BA"}};
    for (const auto& [value, text] : texts) {
        EXPECT_EQ(battle().DrawDoubleNumberText(value), text);
    }
}

// The HUD shows what has been earned in steps: a tenth of the gold, and a tenth and one of the gems, every
// third frame.
TEST_F(HudTest, AGainCountsUpInTenStepsEveryThirdFrame) {
    Start();
    const double gold = data().gold;
    const int gems = progress().gems;
    battle().AddGold(1000, GoldKind::Plain);
    battle().AddGem(25);
    // Each list holds the frame and the amount of each change, beginning with the nothing shown at
    // frame 0, so ten steps make eleven entries. The 25 gems go 25 / 10 + 1 = 3 at a time: eight
    // steps reach 24, the ninth is cut to 1, and that makes ten entries.
    std::vector<std::pair<int, double>> goldSteps = {{0, battle().ShownGold() - gold}};
    std::vector<std::pair<int, int>> gemSteps = {{0, battle().ShownGems() - gems}};
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1);
        const double shownGold = battle().ShownGold() - gold;
        const int shownGems = battle().ShownGems() - gems;
        if (goldSteps.empty() || goldSteps.back().second != shownGold)
            goldSteps.emplace_back(frame, shownGold);
        if (gemSteps.empty() || gemSteps.back().second != shownGems) gemSteps.emplace_back(frame, shownGems);
    }
    ASSERT_EQ(goldSteps.size(), 11U);
    ASSERT_EQ(gemSteps.size(), 10U);
    for (std::size_t step = 1; step < goldSteps.size(); ++step) {
        if (step > 1) {
            EXPECT_EQ(goldSteps[step].first - goldSteps[step - 1].first, 3);
        }
        EXPECT_DOUBLE_EQ(goldSteps[step].second, 100.0 * static_cast<double>(step));
    }
    for (std::size_t step = 1; step < gemSteps.size(); ++step) {
        EXPECT_EQ(gemSteps[step].second, std::min(3 * static_cast<int>(step), 25));
    }
}

TEST_F(HudTest, ASixthMessageTakesThePlaceOfTheOldestWhileAPinnedOneStays) {
    Start();
    battle().SetInstanceMessage(StringId::MessageCrossFireRunning);
    // Consecutive ids make the six easy to tell apart: once the first has been pushed out, the id
    // offsets 1 to 5 that are left equal the places in the order, while the pinned message holds
    // 0.
    for (int message = 0; message < 6; ++message) {
        battle().SetInstanceMessage(StringId::MessageHqUnitBuilt + message);
    }
    EXPECT_FALSE(ShowsMessage(StringId::MessageHqUnitBuilt));
    for (const InstantMessage& message : battle().messages) {
        if (!message.on) continue;
        EXPECT_EQ(message.order,
                  message.pinned ? 0 : Index(message.stringId) - Index(StringId::MessageHqUnitBuilt));
    }
    // A message is still there after 201 frames and gone in the 202nd, while the pinned one stays.
    Frames(201);
    EXPECT_TRUE(ShowsMessage(StringId::MessageTankJoined));
    Frames(1);
    EXPECT_FALSE(ShowsMessage(StringId::MessageTankJoined));
    EXPECT_TRUE(ShowsMessage(StringId::MessageCrossFireRunning));

    // Each of the running skills and boosts keeps its message while it runs.
    for (const StringId running : {StringId::MessageAttackBoostRunning, StringId::MessageGoldRushRunning,
                                   StringId::MessageHqAutoRunning}) {
        battle().SetInstanceMessage(running);
    }
    Frames(300);
    for (const StringId running : {StringId::MessageAttackBoostRunning, StringId::MessageGoldRushRunning,
                                   StringId::MessageCrossFireRunning, StringId::MessageHqAutoRunning}) {
        EXPECT_TRUE(ShowsMessage(running)) << Index(running);
    }
}

// Skills and boosts on the first strip, unlocks and rewards on the second, upgrades on the third; the text
// sits two units higher in Korean.
TEST_F(HudTest, AMessageLiesOnTheStripOfItsKindWithItsTextAtItsLanguagesHeight) {
    // Each side of the two boundaries: 633 and 634, 649 and 650.
    static_assert(Index(StringId::MessageHqAutoRunning) == 633 && Index(StringId::MessageHqUnitBuilt) == 650);
    // The first name carries ".qvi" because the three names share their beginning, and without it
    // the other two strips would match as well.
    const std::pair<StringId, const char*> strips[] = {
        {StringId::MessageHqAutoRunning, "top_instantmassage.qvi"},
        {StringId::MessageHqUnitAvailable, "top_instantmassage2"},
        {Nth(StringId::MessageHqUnitBuilt, -1), "top_instantmassage2"},
        {StringId::MessageHqUnitBuilt, "top_instantmassage3"}};
    std::vector<float> heights;
    for (const engine::Language language : {engine::Language::English, engine::Language::Korean}) {
        options.language = language;
        for (const auto& [id, strip] : strips) {
            SCOPED_TRACE(Index(id));
            Start();
            battle().SetInstanceMessage(id);
            Frames(1);
            const auto& sprites = game->LastFrame().sprites;
            const auto drawn = std::ranges::find_if(sprites, [&](const engine::Sprite& sprite) {
                return sprite.texture && sprite.texture->name.find("top_instantmassage") != std::string::npos;
            });
            ASSERT_NE(drawn, sprites.end());
            EXPECT_NE(drawn->texture->name.find(strip), std::string::npos) << drawn->texture->name;
            // The text is taken to be the sprite drawn right after its strip, so the difference is
            // the text's height against the strip in design units.
            heights.push_back((std::next(drawn)->position.y - drawn->position.y) / battle().at.scale);
        }
    }
    // The first value is English and the last Korean. As y grows downwards, a difference of +2
    // puts the Korean text higher.
    EXPECT_EQ(heights.front() - heights.back(), 2);
}

TEST_F(HudTest, AMessageThatReplacesTheTopOneAsItLeavesPutsTheStackBackInPlace) {
    Start();
    battle().SetInstanceMessage(StringId::MessageHqUnitBuilt);
    Frames(100);
    // Four more fill the five places. After 95 further frames the first is 195 frames old and
    // already sliding out, so it is also the oldest one when the next message needs a place. Its
    // slide has to be dropped with it, or the remaining messages would stay shifted.
    for (int message = 1; message < 5; ++message) {
        battle().SetInstanceMessage(StringId::MessageHqUnitBuilt + message);
    }
    Frames(95);
    ASSERT_LT(battle().messageScroll, 0) << "the top message is leaving";
    battle().SetInstanceMessage(StringId::MessageHqUnitBuilt + 5);
    Frames(1);
    EXPECT_EQ(battle().messageScroll, 0);
    EXPECT_FALSE(ShowsMessage(StringId::MessageHqUnitBuilt));
}

TEST_F(HudTest, AMessageThatAgesOutBelowTheLeavingTopOnePutsTheStackBackInPlace) {
    Start();
    battle().SetInstanceMessage(StringId::MessageCrossFireRunning);
    Frames(5);
    battle().SetInstanceMessage(StringId::MessageHqUnitBuilt);
    // The lower message is now 195 frames old and the one above it 200, so the lower one is due to
    // go in the seventh frame below, its 202nd.
    Frames(195);
    // The cross-fire ends, so its message at the top begins to leave; the one below it, which does not wait
    // for a timer, has been shown for longer and goes first.
    battle().messages[MessageSlot::CrossFire].pinned = false;
    std::vector<float> lifts;
    for (int frame = 0; frame < 11; ++frame) {
        Frames(1);
        lifts.push_back(battle().messageScroll);
    }
    // The stack moves by 5 a frame. At the seventh the lower message goes and the lift starts
    // again from -5 instead of carrying on from -30; at the eleventh the top message has gone and
    // the lift is back to 0.
    EXPECT_THAT(lifts, testing::ElementsAre(-5, -10, -15, -20, -25, -30, -5, -10, -15, -20, 0));
    EXPECT_FALSE(ShowsMessage(StringId::MessageCrossFireRunning));
}

TEST_F(HudTest, TheHitPointBarShortensFromTheRightAndTimesKeepTheirShapeInANarrowWindow) {
    options.windowSize = {720, 1560};
    Start();
    EXPECT_EQ(Glyphs([&] { battle().DrawTimeNumber(TimeNumberMode::MinutesSeconds, 1, 5, 7, {}); }),
              "0@-23 5@-10 colon@0 0@10 7@23");
    // From the first digit to the last, whole pixels: 10 for two digits and 21 for three here; a centred
    // number moves back by half of them, in whole pixels too.
    EXPECT_EQ(Glyphs([&] { battle().DrawNumber(12, {}, {.align = NumberAlign::Right}); }), "1@-10 2@1");
    EXPECT_EQ(Glyphs([&] { battle().DrawNumber(125, {}); }), "1@-10 2@1 5@11");
    data().curHP = data().enemyHP / 2;
    Frames(1);
    const engine::Sprite* bar = FindSprite("top_gage_hp");
    ASSERT_TRUE(bar);
    // Half of the hit points show 251 units of the picture, so the whole bar is 502. Centred at
    // 360, that bar's left edge is at 360 - 251 * 2 / 3 = 192.7, and the shortened one must still
    // begin there.
    EXPECT_FLOAT_EQ(bar->textureRect.width, 251);
    EXPECT_NEAR(bar->position.x - bar->textureRect.width * bar->scaleX / 2, 360 - 251 * 2.0 / 3, 0.01);
}

}  // namespace

namespace {

TEST_F(HudTest, TenDamageNumbersAtATimeRiseForTwentyThreeFrames) {
    Start();
    const auto shown = [this] {
        return std::ranges::count_if(battle().damageNumbers, [](const DamageNumber& number) {
            return number.value != DamageNumber::kFree;
        });
    };
    for (int hit = 0; hit < 11; ++hit) {
        battle().SetDamageNumber(hit, hit % 2 == 0);
    }
    EXPECT_EQ(shown(), DamageNumber::kSlots);
    // Still there after 22 frames, the numbers all go in the 23rd, since they began together. The
    // next hit then finds the first slot free.
    Frames(22);
    EXPECT_EQ(shown(), DamageNumber::kSlots);
    Frames(1);
    EXPECT_EQ(shown(), 0);
    battle().SetDamageNumber(7, false);
    EXPECT_EQ(battle().damageNumbers[0].posY, battle().EnemyPoint().y);

    // A critical hit lies over the plain ones, whichever came first.
    battle().SetDamageNumber(8, true);
    battle().SetDamageNumber(9, false);
    Frames(1);
    const auto& sprites = game->LastFrame().sprites;
    const auto glyph = [](std::string_view font) {
        return [font](const engine::Sprite& sprite) {
            return sprite.texture && sprite.texture->name.find(font) != std::string::npos;
        };
    };
    // base() of a reverse iterator points one past the sprite found. If the last plain glyph is at
    // 4, it points to 5, and the first critical one may be at 5 or later, which means it is drawn
    // after all the plain ones.
    const auto lastPlain = std::find_if(sprites.rbegin(), sprites.rend(), glyph("/NoDamage/"));
    const auto firstCritical = std::ranges::find_if(sprites, glyph("/NoCritical/"));
    ASSERT_TRUE(lastPlain != sprites.rend() && firstCritical != sprites.end());
    EXPECT_LE(lastPlain.base(), firstCritical);
}

TEST_F(HudTest, TheTopBarShowsTheBossClockOnlyInAFightAndTheBossButtonsBadgeOnlyBeforeAPromotion) {
    const struct {
        const char* what;
        BossState bossState;
        int promotions;
        bool clock;
        bool badge;
    } bars[] = {
        {"a wave", BossStateWaves, 0, false, false},
        {"a boss fight", BossStateFight, 0, true, false},
        {"after a lost boss", BossStateFailed, 0, false, true},
        {"after a lost boss, once promoted", BossStateFailed, 1, false, false},
    };
    for (const auto& [what, bossState, promotions, clock, badge] : bars) {
        SCOPED_TRACE(what);
        Start([&](UserData& data) {
            SetStage(data, 5);
            data.gameData.promotions = promotions;
            data.gameData.bossState = bossState;
            data.gameData.wave = bossState == BossStateFight ? kBossWave : 1;
            if (bossState == BossStateFailed) data.gameData.lastBossSlot = kFirstBossSlot;
        });
        Frames(1);
        EXPECT_EQ(Count("top_gage_time"), clock ? 1 : 0);
        EXPECT_EQ(Count("/No24/") > 0, clock) << "the seconds left";
        EXPECT_EQ(battle().MainButtons[MainButton::Retreat].shown, bossState == BossStateFight);
        EXPECT_EQ(battle().MainButtons[MainButton::BossCall].shown, bossState == BossStateFailed);
        EXPECT_EQ(Count("Ui/new.qvi", battle().MainButtons[MainButton::BossCall].pos), badge ? 1 : 0);
    }
    EXPECT_EQ(battle().PlayString[PlayText::BossTime].text, "time")
        << "the clock's caption, in every language";
}

TEST_F(HudTest, TheStageAndTheWaveAreShownOnceTheBattleHasBegun) {
    Start();
    for (const GameStatus status : {GameStatus::Start, GameStatus::Battle}) {
        battle().gameStatus = status;
        game->GetState().CleanLayer();
        battle().ViewTopBar();
        const auto sprites = battle().layer->rootLayer->sprites();
        // The stage is found by the place of its digit: a one-digit number centred on a point has
        // its glyph exactly there. Two digits would stand 8 units to either side, and the
        // comparison would not find them.
        EXPECT_EQ(std::ranges::any_of(sprites,
                                      [this](const engine::Sprite& sprite) {
                                          return sprite.texture &&
                                                 sprite.texture->name.find("No30/") != std::string::npos &&
                                                 sprite.position == battle().at.Top(330, 75);
                                      }),
                  status != GameStatus::Start);
        EXPECT_TRUE(std::ranges::any_of(sprites, [](const engine::Sprite& sprite) {
            return sprite.texture && sprite.texture->name.find("top_gage_hp") != std::string::npos;
        }));
    }
}

// In the window's middle: the hit points end at +220, the stage is centred at +330 and the wave reads as
// "wave/10" about the slash at +465.
TEST_F(HudTest, TheTopBarReadsTheHitPointsTheStageAndTheWave) {
    for (const int wave : {7, kBossWave}) {
        SCOPED_TRACE(testing::Message() << "wave " << wave);
        Start([wave](UserData& data) {
            SetStage(data, 25);
            if (wave == kBossWave) SetBossFight(data);
            data.gameData.wave = wave;
        });
        data().curHP = 123;
        // The row is picked by its exact y and by the right half of the window, 540 being the
        // middle here. The hit points end at 540 + 220 = 760, and the slash is at 540 + 465 =
        // 1005.
        const auto row = [this](float y) {
            return GlyphsAt(GlyphsByX(game->LastFrame().sprites, [this, y](const engine::Sprite& sprite) {
                return sprite.texture->name.find("No30/") != std::string::npos &&
                       sprite.position.y == battle().at.Top(0, y).y &&
                       sprite.position.x > battle().at.screenW / 2;
            }));
        };
        Frames(1);
        EXPECT_EQ(row(25), "1@732 2@746 3@760") << "at 0.87 of their size, 14 apart";
        // The stage 25 is centred at 870, its digits 8 to either side. The wave ends at 987
        // whatever its length, so 10 grows to the left, to 971, and the slash stays where it is.
        EXPECT_EQ(row(75), wave == kBossWave ? "2@862 5@878 1@971 0@987 slash@1005 1@1021 0@1037"
                                             : "2@862 5@878 7@987 slash@1005 1@1021 0@1037");
    }
}

// A skill shows its time while it runs or cools down; one that has not been bought is greyed, unless a supply
// box has given it.
TEST_F(HudTest, ASkillButtonShowsWhetherItCanBeUsedAndItsTime) {
    // `bring` puts the skill into its state; left empty, the skill stays as the level made it.
    // `pictures` counts the picture that is not greyed at the button, which is drawn twice while a
    // skill runs with a time to show, but once while the air strike flies.
    const struct {
        const char* what;
        int skill;
        int level;
        std::function<void(PlayTank&, int)> bring;
        bool greyed;
        int pictures;
        bool time;
    } buttons[] = {
        {"not bought", SkillAttackBoost, 0, {}, true, 0, false},
        {"not bought, given by a box", SkillAttackBoost, 0, &PlayTank::GiftSkill, false, 2, true},
        {"ready", SkillGoldRush, 1, {}, false, 1, false},
        {"in use", SkillGoldRush, 1, &PlayTank::StartSkill, false, 2, true},
        {"cooling down", SkillAttackBoost, 1, &PlayTank::CoolSkill, false, 1, true},
        {"the air strike flying", SkillAirStrike, 1, &PlayTank::StartSkill, false, 1, false},
    };
    for (const auto& [what, skill, level, bring, greyed, pictures, time] : buttons) {
        SCOPED_TRACE(what);
        Start([&](UserData& data) {
            SetStage(data, 100);
            data.skillData[skill].level = level;
        });
        if (bring) bring(battle(), skill);
        Frames(1);
        const engine::Point at = battle().MainButtons[Nth(MainButton::Skill0, skill)].pos;
        const std::string picture = "bottom_btn_skill0" + std::to_string(skill + 1);
        // Skill 0 has the picture "bottom_btn_skill01". The greyed one adds "_disable", so the
        // ".qvi" in the next check keeps it out of that count.
        EXPECT_EQ(Count(picture + "_disable", at), greyed ? 1 : 0);
        EXPECT_EQ(Count(picture + ".qvi", at), pictures);
        EXPECT_EQ(Count("bottom_btn_skill_time", at), time ? 1 : 0);
    }
}

// The button counts the skill's use down in minutes and seconds, its message in hours, minutes and seconds.
TEST_F(HudTest, ARunningSkillsTimeReadsAsMinutesOnItsButtonAndAsHoursInItsMessage) {
    Start([](UserData& data) { data.skillData[SkillAttackBoost].level = 1; });
    Tap(MainButton::Skill0);
    Skip(2 * kSecondMs);
    const auto time = [this](float y) {
        std::string glyphs;
        for (const auto& [x, glyph] : GlyphsByX(game->LastFrame().sprites, [y](const engine::Sprite& sprite) {
                 return sprite.texture->name.find("No30/") != std::string::npos &&
                        std::abs(sprite.position.y - y) < 1;
             })) {
            glyphs += glyph == "colon" ? ":" : glyph;
        }
        return glyphs;
    };
    const int left = battle().timers[TimerId::AttackBoostUse].seconds;
    // Below ten the seconds would be padded with a 0 that std::to_string does not give, so the
    // check needs two digits.
    ASSERT_GT(left, 9);
    const std::string seconds = std::to_string(left);
    EXPECT_EQ(time(battle().MainButtons[MainButton::Skill0].pos.y + 40 * battle().at.scale), "00:" + seconds);
    EXPECT_EQ(time(battle().at.Top(0, 134).y), "00:00:" + seconds);
}

TEST_F(HudTest, TheBottomBarWaitsForASlidingPanelAndOnlyTheOpenTabIsDrawnAsSelected) {
    Start();
    Tap(MainButton::LabTab);
    Frames(1);
    ASSERT_TRUE(battle().IsMoving());
    // The bar is left out while the panel moves. After Settle one more frame is run, because the
    // last frame drawn is what Count reads.
    EXPECT_EQ(Count("bottom_panel"), 0);
    Settle();
    Frames(1);
    EXPECT_EQ(Count("bottom_panel"), 1);
    EXPECT_EQ(Count("_sel.qvi"), 1);
    EXPECT_EQ(Count("bottom_btn_lab_sel"), 1);
}

// The new-item badge and the glow of the HQ firing by itself pulse, and the gold throbs while it counts up,
// all on the frame clock.
// A still copy of the ground lies under the shaken one, which jumps back for one frame in three.
TEST_F(HudTest, TheGroundShakesFourUnitsUpAndDownOrFiveToTheSides) {
    Start();
    for (const ShakeMode mode : {ShakeVertical, ShakeHorizontal}) {
        SCOPED_TRACE(mode == ShakeVertical ? "up and down" : "to the sides");
        battle().StartShake(mode);
        std::vector<engine::Point> shifts;
        for (int frame = 0; frame < 6; ++frame) {
            Frames(1);
            std::vector<engine::Point> grounds;
            for (const engine::Sprite& sprite : game->LastFrame().sprites) {
                if (sprite.texture && sprite.texture->name.find("/Bg/") != std::string::npos) {
                    grounds.push_back(sprite.position);
                }
            }
            ASSERT_EQ(grounds.size(), 2U);
            EXPECT_EQ(grounds[0], battle().at.Centre(0, 0));
            // The still copy is drawn first and serves as the reference, so the difference between
            // the two is the shake, turned into design units.
            shifts.push_back((grounds[1] - grounds[0]) * (1 / battle().at.scale));
        }
        const float reach = mode == ShakeVertical ? 4 : 5;
        for (int frame = 0; frame < 6; ++frame) {
            const float shift = frame % 3 == 0 ? -reach : reach;
            const engine::Point expected =
                mode == ShakeVertical ? engine::Point{0, shift} : engine::Point{shift, 0};
            EXPECT_EQ(shifts[frame], expected) << "frame " << frame;
        }
        battle().StopTimer(TimerId::Shake);
        data().shakeMode = ShakeNone;
        data().shakeX = data().shakeY = 0;
    }
}

TEST_F(HudTest, WhatPulsesFollowsTheFrameClock) {
    Start();
    progress().hqAutoOn = true;
    // Setting the frame clock by hand reaches a given point of a pulse without running the frames
    // before it. The sprite is returned as a copy, since the layer is cleared at the next call.
    const auto drawn = [this](int frame, std::string_view name, const std::function<void()>& draw) {
        battle().statusFrame = frame;
        game->GetState().CleanLayer();
        draw();
        for (const engine::Sprite& sprite : battle().layer->rootLayer->sprites()) {
            if (sprite.texture && sprite.texture->name.find(name) != std::string::npos) return sprite;
        }
        ADD_FAILURE() << name << " is not drawn";
        return engine::Sprite{};
    };
    const float scale = battle().at.scale;
    // The badge grows by 0.01 a frame from 0.9 to 1.0 at frame 10 and shrinks again until 20, so
    // both the turn and the frames beside it are checked.
    for (const auto& [frame, k] : {std::pair{0, 0.9F}, {9, 0.99F}, {10, 1.0F}, {19, 0.91F}, {20, 0.9F}}) {
        const engine::Sprite badge = drawn(frame, "Ui/new", [this] { battle().drawNewNotice({}); });
        EXPECT_NEAR(badge.scaleX, k * scale, 1e-5) << "the badge at frame " << frame;
    }
    // The glow gains 4 a frame: 155 + 24 * 4 = 251, then 255 at frame 25, and back by as much to
    // 155 at 50.
    for (const auto& [frame, opacity] : {std::pair{0, 155}, {24, 251}, {25, 255}, {49, 159}, {50, 155}}) {
        const engine::Sprite glow = drawn(frame, "skill_ai", [this] { battle().ViewEffectOver(); });
        EXPECT_EQ(glow.color.alpha, opacity) << "the glow at frame " << frame;
    }
    // Without pending gold the icon keeps its size. With some, it changes between 0.9 and 1.1
    // every three frames: 2 is in the first group, 3 in the second, 6 in the third.
    for (const auto& [pending, frame, k] :
         {std::tuple{0.0, 0, 1.0F}, {1.0, 2, 0.9F}, {1.0, 3, 1.1F}, {1.0, 6, 0.9F}}) {
        battle().gain.goldPending = pending;
        const engine::Sprite gold = drawn(frame, "money_gold", [this] { battle().ViewBottomBar(); });
        EXPECT_NEAR(gold.scaleX, k * scale, 1e-5) << pending << " gold counting, frame " << frame;
    }
}

TEST_F(HudTest, GoldUpToNineHundredAndNinetyNineEndsAtEightyFromTheEdgeAndMoreAtSeventy) {
    Start();
    for (const auto& [gold, right] : {std::pair{999.0, 80.0F}, {1000.0, 70.0F}}) {
        data().gold = gold;
        game->GetState().CleanLayer();
        battle().ViewBottomBar();
        const float y = battle().at.BottomRight(0, -248).y;
        const auto glyphs =
            GlyphsByX(battle().layer->rootLayer->sprites(), [y](const engine::Sprite& sprite) {
                return sprite.texture->name.find("No34/") != std::string::npos && sprite.position.y == y &&
                       sprite.position.x > 540;
            });
        ASSERT_FALSE(glyphs.empty());
        // A number with a letter is aligned by its letter's cell, half a digit wider than the letter.
        const float digit = 18;
        // At 999 the last digit is centred 80 units from the edge, at 1080 - 80 = 1000. At 1000
        // the number is 1.00a, and its a is centred 70 + 9 = 79 from it, at 1001.
        const float last = gold < 1000 ? right : right + digit / 2;
        EXPECT_NEAR(glyphs.rbegin()->first, battle().at.BottomRight(-last, 0).x, 0.01) << gold;
        EXPECT_EQ(glyphs.rbegin()->second, gold < 1000 ? "9" : "a");
    }
}

}  // namespace
