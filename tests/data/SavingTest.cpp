/*
 * Checks that progress comes back as it was saved, to the file or to the cloud, and what becomes
 * of an image that is odd or damaged. The tests change the game or the raw bytes of the saved
 * image, restart, and look at what was loaded. The offsets, IntAt and Edited reach the bytes, and
 * the fixture keeps the image of a new game from which other images are made. Three outcomes are
 * told apart: an image is taken as it is, taken with some fields mended, or refused.
 */
#include <climits>
#include <cmath>
#include <functional>
#include <map>

#include "data/Fixture.h"
#include "framework/Tick.h"

namespace {

using testing::HasSubstr;

// Byte offsets in the progress file.
enum Offset : int {
    Version = 16,
    Gems = 30,
    Points = 34,
    BestStage = 42,
    Chapter = 51,
    Stage = 55,
    FieldRow = 59,
    Wave = 63,
    EnemySlot = 67,
    LastNormal = 71,
    LastBoss = 75,
    Boss = 79,
    RewardDay = 83,
    Mode = 87,
    Mantissa = 91,
    Power = 95,
    CrossFireRow = 99,
    SupplyBoxes = 107,
    // A tick has 64 bits in memory but four bytes here, so only its lower half is kept. The moment
    // of the save, at 134 and 138, keeps both halves and lets loading find the rest.
    EnemyTick = 111,
    RewardTick = 115,
    VideoTick = 119,
    SaveMomentLow = 134,
    SaveMomentHigh = 138,
    // From here on the offsets are starts of arrays: HQ levels of 4 bytes, skills of 12 (level,
    // state, tick), slots of 9 (kept flag, tank row, level), labs of 4 and achievements of 12
    // (level, progress, reported). The level of slot 19 is thus at 390 + 9 * 19 + 5 = 566.
    HqLevels = 150,
    Skills = 270,
    Slots = 390,
    Labs = 730,
    Achievements = 970,
};

using Edits = std::map<int, int>;

int IntAt(const engine::Bytes& image, int offset) {
    // The lowest byte comes first. Four bytes of 255 give -1, the value of the slots not yet drawn
    // in a new game.
    return image[offset] | image[offset + 1] << 8 | image[offset + 2] << 16 | image[offset + 3] << 24;
}

// The image comes by value, so the caller's stays as it was. An edit overwrites four bytes, which
// suits the int fields; at a one-byte flag it would also change the neighbours.
engine::Bytes Edited(engine::Bytes image, const Edits& edits) {
    for (const auto& [offset, value] : edits) {
        for (int i = 0; i < 4; ++i)
            image[offset + i] = static_cast<std::uint8_t>(value >> 8 * i);
    }
    return image;
}

// A host that has downloaded a cloud copy.
struct CloudHost : engine::JavaBridge {
    // Returns the one byte at the index given, and throws past the end; a call to any other method
    // gets the size of the copy.
    engine::JavaResult CallStatic(std::string_view, std::string_view method, std::string_view,
                                  const engine::JavaArgument& argument) override {
        if (method == "getCloudLoadData") return {copy.at(std::get<std::int32_t>(argument))};
        return {static_cast<std::int32_t>(copy.size())};
    }

    engine::Bytes copy;
};

class Saving : public DataTest {
protected:
    // The host lives only for this call, so the result is kept and Reboot runs before the host
    // goes out of scope.
    bool LoadFromCloud(const engine::Bytes& copy) {
        CloudHost host;
        host.copy = copy;
        director.emplace(engine::Platform{display, audio, clock, files, host});
        const bool taken = data.Load(SaveTarget::Cloud);
        Reboot();
        return taken;
    }

    // Starts from the new game's image and not from the present file, so the edits of earlier
    // calls do not add up.
    void RestartWith(const Edits& edits) {
        SavedImage() = Edited(newGame, edits);
        Restart();
    }

    const engine::Bytes newGame = SavedImage();
};

TEST_F(Saving, TheFirstStartWritesANewGame) {
    engine::Bytes expected = {'Q', 'A', 'V', 'R', 'I', 'M', 'O', 'S', 1, 0, 0, 'A'};
    expected.resize(1613);
    // Here the pairs are the first and last byte of a run, not offset and value. Flags are among
    // these bytes, stored the other way round: 1 is false and 0 is true.
    for (const auto& [first, last] : Edits{{20, 25}, {46, 50}, {131, 133}, {570, 729}, {1410, 1609}}) {
        std::fill(&expected[first], &expected[last + 1], 1);
    }
    Edits ints = {{BestStage, 35},
                  {Stage, 1},
                  {FieldRow, 7},
                  {Wave, 1},
                  {EnemySlot, -1},
                  {LastNormal, -1},
                  {LastBoss, -1},
                  {SupplyBoxes, 4},
                  {SaveMomentLow, static_cast<std::int32_t>(clock.nowMs)},
                  {SaveMomentHigh, static_cast<std::int32_t>(clock.nowMs >> 32)}};
    for (int slot = 0; slot < 20; ++slot) {
        expected[Slots + 9 * slot] = 1;
        ints[Slots + 9 * slot + 1] = data.heroData[slot].tankRow;
    }
    EXPECT_EQ(newGame, Edited(expected, ints));
}

TEST_F(Saving, EveryFieldHasItsPlace) {
    GameData& game = data.gameData;
    const std::map<int, int*> ints = {{26, &game.medals},
                                      {30, &game.gems},
                                      {34, &game.researchPoints},
                                      {38, &game.promotions},
                                      {42, &game.bestStage},
                                      {51, &game.chapter},
                                      {55, &game.stage},
                                      {59, &game.fieldRow},
                                      {63, &game.wave},
                                      {67, &game.enemySlot},
                                      {71, &game.lastNormalSlot},
                                      {75, &game.lastBossSlot},
                                      {83, &game.rewardDay},
                                      {91, &game.goldMantissa},
                                      {95, &game.goldPower},
                                      {99, &game.crossFireRow},
                                      {103, &game.hqAutoRow},
                                      {107, &game.supplyBoxCount},
                                      {146, &game.reservedInt4},
                                      {266, &data.hqData[29].level},
                                      {282, &data.skillData[1].level},
                                      {566, &data.heroData[19].level},
                                      {966, &data.labData[59].level},
                                      {982, &data.achieveData[1].level},
                                      {986, &data.achieveData[1].progress},
                                      {990, &data.achieveData[1].reported},
                                      {1406, &data.shopData[49].owned}};
    const std::map<int, std::int64_t*> ticks = {
        {111, &game.lastEnemyTick}, {115, &game.rewardTick}, {119, &game.videoTick},
        {123, &game.crossFireTick}, {127, &game.hqAutoTick}, {290, &data.skillData[1].cooldownTick}};
    const std::map<int, bool*> flags = {{20, &data.optionData.musicOff},
                                        {21, &data.optionData.effectsOff},
                                        {22, &data.optionData.pushOff},
                                        {25, &game.tutorialDone},
                                        {46, &game.rewardTaken},
                                        {47, &game.videoCooldown},
                                        {48, &game.crossFireOn},
                                        {49, &game.hqAutoOn},
                                        {50, &game.pushTimersSet},
                                        {399, &data.heroData[1].kept},
                                        {729, &data.heroReadData[159].collected},
                                        {1609, &data.flagBlock[199]}};

    // Sets one field, saves, and looks at its lowest byte in the file. The old value goes back
    // into memory before Load, so the value found afterwards can only come from the file; the last
    // exchange restores the field for the next round.
    const auto check = [&](const auto& fields, auto value, int byte) {
        for (const auto& [offset, field] : fields) {
            const auto before = std::exchange(*field, value);
            data.Save();
            EXPECT_EQ(SavedImage()[offset], byte) << offset;
            *field = before;
            EXPECT_TRUE(data.Load(SaveTarget::File));
            EXPECT_EQ(std::exchange(*field, before), value) << offset;
        }
    };
    // The chapter follows the stage: it is 6 from stage 61 on.
    game.stage = 61;
    check(ints, 6, 6);
    // Behind the clock, for a stamp ahead of it is moved to the start; 6 in the lowest byte.
    check(ticks, (clock.nowMs - kDayMs) / 256 * 256 + 6, 6);
    // A reward taken at no known time is not taken.
    game.rewardTick = 6;
    check(flags, true, 0);
}

TEST_F(Saving, GoldKeepsSixDigitsAndStaysFinite) {
    // Gold is kept as a mantissa below a million and a power of 1000, cut and not rounded:
    // 12,345,678,901 is divided twice and gives 12,345 with power 2. Infinity becomes 179,769 with
    // power 101, or 1.79769e308, which still fits a double; NAN becomes 0.
    const std::vector<std::tuple<double, int, int>> cases = {{999'999, 999'999, 0},
                                                             {1'000'000, 1000, 1},
                                                             {12'345'678'901, 12'345, 2},
                                                             {NAN, 0, 0},
                                                             {INFINITY, 179'769, 101}};
    for (const auto& [gold, mantissa, power] : cases) {
        data.setSaveGold(gold);
        EXPECT_EQ(std::pair(data.gameData.goldMantissa, data.gameData.goldPower), std::pair(mantissa, power));
    }
    data.addGold(12'345'678'901);
    Restart();
    EXPECT_EQ(data.gold, 12'345'000'000);
    data.addGold(INFINITY);
    Restart();
    EXPECT_NEAR(data.gold, 1.79769e308, 1e300);
}

TEST_F(Saving, AnUnplayableFileIsSetAsideAndNeverOverwritten) {
    // The pairs show the limits: waves run from 1 to 10, reward days from 0 to 7, and stage 1302
    // is too high. Mantissa 999,999 with power 102 would be about 1e312, more than a double holds.
    // A lost boss is refused here because the new game's last boss slot is -1.
    const std::vector<Edits> damage = {
        {{Version, 1}},      {{Stage, 0}},         {{Stage, 1302}},    {{Chapter, 20}},
        {{Wave, 0}},         {{Wave, 11}},         {{EnemySlot, 9}},   {{EnemySlot, -2}},
        {{LastNormal, 9}},   {{LastBoss, 9}},      {{Boss, 3}},        {{Boss, BossStateFailed}},
        {{RewardDay, -1}},   {{RewardDay, 8}},     {{Power, INT_MAX}}, {{Power, 102}, {Mantissa, 999'999}},
        {{Gems, -1}},        {{CrossFireRow, 50}}, {{HqLevels, 4001}}, {{Skills, 21}},
        {{Skills + 4, 3}},   {{Slots + 1, 24}},    {{Slots + 5, -1}},  {{Labs, -1}},
        {{Achievements, -1}}};
    // The 77 points mark the image as played, so a new game written in its place can be told from
    // it.
    const engine::Bytes played = Edited(newGame, {{Points, 77}});
    std::vector<engine::Bytes> images = {{}, {played.begin(), played.end() - 1}};
    for (const Edits& edits : damage)
        images.push_back(Edited(played, edits));

    testing::internal::CaptureStderr();
    for (std::size_t i = 0; i < images.size(); ++i) {
        SavedImage() = images[i];
        Restart();
        EXPECT_EQ(data.gameData, GameData{}) << i;
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("memory/vrdata.qvd.refused2\n"));
    EXPECT_EQ(IntAt(SavedImage(), Points), 0);
    // Each refused image must still be in some file, so none was written over when a later one was
    // set aside.
    for (const engine::Bytes& image : images)
        EXPECT_THAT(files.written, testing::Contains(testing::Pair(testing::_, image)));
}

TEST_F(Saving, OddButValidFilesAreTaken) {
    RestartWith({{RewardDay, 7},
                 {LastNormal, -5},
                 {EnemyTick, -9},
                 {Skills + 4, SkillStateCooling},
                 {Labs, 99},
                 {Labs + 4 * 15, 1},
                 {FieldRow, 16},
                 {Mode, UpgradeModeMax},
                 {Boss, BossStateFailed},
                 {LastBoss, 5},
                 {Gems, 3}});
    // The gems prove that the file was taken: a refused one would leave a new game, whose field
    // row is 7 as well.
    EXPECT_EQ(data.gameData.gems, 3);
    EXPECT_EQ(data.gameData.fieldRow, 7);
    EXPECT_EQ(data.gameData.upgradeMode, UpgradeModeOne);
    // The saved 99 is brought down to the lab's top level, 3, and the value follows from that. Lab
    // 15, saved with level 1, does not count as researched.
    EXPECT_EQ(data.labData[0].level, 3);
    EXPECT_EQ(data.labData[0].value, 4);
    EXPECT_EQ(data.ResearchedLabCount(), 1);
}

TEST_F(Saving, AGameKilledInAStageChangeResumesAtWaveOne) {
    // Stage 1301 goes back to 1300, and at 100 health a stage the enemy has 130,000.
    RestartWith({{Stage, 1301}, {Wave, 10}});
    EXPECT_EQ(std::tuple(data.gameData.stage, data.gameData.wave, data.enemyHP),
              std::tuple(1300, 1, 130'000));
    RestartWith({{Stage, 12}, {Wave, 10}});
    EXPECT_EQ(data.gameData.wave, 1);
    // The boss fight makes wave 10 a state to resume in; without it the same stage went back to
    // wave 1.
    RestartWith({{Stage, 12}, {Wave, 10}, {Boss, BossStateFight}});
    EXPECT_EQ(data.gameData.wave, 10);
}

TEST_F(Saving, FieldsThatDisagreeAreMadeToAgreeKeepingAllElseAndSavedSo) {
    const struct {
        const char* what;
        std::function<void(GameData&)> edit;
        std::function<bool(const GameData&)> agrees;
    } cases[] = {
        {"a boss fight off the boss wave",
         [](GameData& game) { game = {.wave = 3, .lastBossSlot = 5, .bossState = BossStateFight}; },
         [](const GameData& game) { return game.wave == kBossWave && game.bossState == BossStateFight; }},
        {"a boss fight off the boss wave, before its boss was drawn",
         [](GameData& game) { game = {.stage = 5, .wave = 3, .bossState = BossStateFight}; },
         [](const GameData& game) { return game.wave == kBossWave && game.bossState == BossStateFight; }},
        {"a chapter that is not the stage's", [](GameData& game) { game = {.chapter = 19, .stage = 60}; },
         [](const GameData& game) { return game.chapter == 5; }},
        {"the ending's stage in another chapter",
         [](GameData& game) { game = {.chapter = 3, .stage = kEndingStage}; },
         [](const GameData& game) { return game.stage == kLastStage && game.chapter == 9; }},
        {"a lost boss on the boss wave",
         [](GameData& game) { game = {.wave = kBossWave, .lastBossSlot = 5, .bossState = BossStateFailed}; },
         [](const GameData& game) { return game.wave == 1 && game.bossState == BossStateFailed; }},
        {"a daily reward taken at no known time",
         [](GameData& game) { game = {.tutorialDone = true, .rewardTaken = true}; },
         [](const GameData& game) { return !game.rewardTaken; }},
        {"a boost that runs before the end of the tutorial",
         [](GameData& game) { game = {.crossFireOn = true, .crossFireRow = 2, .crossFireTick = 6}; },
         [](const GameData& game) { return game.tutorialDone && game.crossFireOn; }},
    };
    for (const auto& [what, edit, agrees] : cases) {
        edit(data.gameData);
        // Set after the edit, which replaces the whole GameData. A refused file would leave 0
        // gems, so 77 shows that this one was mended.
        data.gameData.gems = 77;
        data.Save();
        Restart();
        EXPECT_TRUE(agrees(data.gameData)) << what;
        EXPECT_EQ(data.gameData.gems, 77) << what;
        // Loading must have written the mended state already, so saving once more may not change a
        // byte.
        const engine::Bytes mended = SavedImage();
        data.Save();
        EXPECT_EQ(SavedImage(), mended) << what;
    }
}

TEST_F(Saving, ASlotOnTheTankOfAnotherSlotKeepsItsLevelWithATankOfItsOwnGroup) {
    data.gameData.stage = 10;
    // Both slots name row 3, so slot 0 has to move to another tank while slot 1 stays, and neither
    // may lose its level.
    for (const auto& [slot, level] : {std::pair(0, 10), {1, 50}}) {
        data.heroData[slot].tankRow = 3;  // The first of slot 1's group.
        data.heroData[slot].level = level;
    }
    data.Save();
    Restart();
    EXPECT_TRUE(data.IsSlotTank(0, data.heroData[0].tankRow));
    EXPECT_EQ(data.heroData[1].tankRow, 3);
    data.upgradeHeroUnit(0);
    EXPECT_EQ(std::pair(data.heroData[0].level, data.heroData[1].level), std::pair(11, 50));
}

TEST_F(Saving, AStampComesBackAsItsMomentHoweverLongTheGameWasAway) {
    // Held in 64 bits, since 400 days are 34,560,000,000 ms, more than a 32-bit int holds.
    constexpr std::int64_t kDay = kDayMs;
    const std::int64_t saved = clock.nowMs;
    GameData& game = data.gameData;
    game.rewardTick = saved - kHourMs;
    game.videoTick = saved - 20 * kDay;
    game.crossFireTick = saved;
    // Ahead of its save, for the clock was set back; no longer ahead of the clock when the game comes back.
    game.lastEnemyTick = saved + kHourMs;
    const auto stamps = [&] { return std::tuple(game.rewardTick, game.videoTick, game.crossFireTick); };
    const auto expected = stamps();
    data.Save();
    // A 32-bit tick wraps after about 49.7 days. After 30 days the video stamp is 50 days old,
    // more than one wrap, and after 400 days the tick has wrapped eight times, so the stamps need
    // the moment of the save to be told apart.
    for (const std::int64_t later : {std::int64_t{0}, 30 * kDay, 400 * kDay}) {
        clock.nowMs = saved + later;
        Restart();
        EXPECT_EQ(stamps(), expected) << later / kDay << " days later";
        EXPECT_EQ(game.lastEnemyTick, saved + kHourMs);
    }
}

TEST_F(Saving, AStampWrittenWhileTheClockWasAheadCountsFromTheStart) {
    constexpr std::uint32_t kNow = 50'000;
    constexpr std::uint32_t kFiveDays = 5 * kDayMs;
    // Just after the tick wrapped, so that a stamp of an hour ago lies above it.
    constexpr std::uint32_t kHourAgo = kNow - kHourMs;
    // The lower half of this clock is 50,000. An hour earlier it was 4,291,417,296, for the
    // subtraction above wraps below zero.
    const std::int64_t now = (std::int64_t{400} << 32) + kNow;
    clock.nowMs = now;
    GameData& game = data.gameData;
    game.lastEnemyTick = game.rewardTick = now + kFiveDays;
    game.crossFireTick = game.hqAutoTick = now + 1;
    game.videoTick = now - kHourMs;
    data.skillData[2].cooldownTick = now + kFiveDays;
    data.Save();
    // Written by a game that kept only the 32-bit tick.
    SavedImage() = Edited(SavedImage(), {{SaveMomentLow, 0}, {SaveMomentHigh, 0}});
    ASSERT_EQ(static_cast<std::uint32_t>(IntAt(SavedImage(), VideoTick)), kHourAgo);
    Restart();
    EXPECT_EQ(
        std::tuple(game.rewardTick, game.crossFireTick, game.hqAutoTick, data.skillData[2].cooldownTick),
        std::tuple(now, now, now, now));
    // This stamp is the larger number but the earlier moment: the wrapped difference to the clock
    // is 3,600,000 ms, so it is not taken for one ahead.
    EXPECT_EQ(game.videoTick, now - kHourMs);
    // The last enemy's stamp times no item; one ahead only plays the opening.
    EXPECT_EQ(game.lastEnemyTick, now + kFiveDays);
    EXPECT_EQ(static_cast<std::uint32_t>(IntAt(SavedImage(), RewardTick)), kNow);
    EXPECT_EQ(static_cast<std::uint32_t>(IntAt(SavedImage(), EnemyTick)), kNow + kFiveDays);
}

TEST_F(Saving, AFileThatCannotBeReadOrSetAsideIsNeverReplaced) {
    data.addGem(5);
    const engine::Bytes before = SavedImage();
    files.failReads = true;
    // A read that fails is not the same as a missing file: a new game written now would replace
    // good progress. After the throw, Save leaves the file alone too.
    EXPECT_THROW(data.Init_2(), ProgressUnreadable);
    data.Save();
    EXPECT_EQ(SavedImage(), before);

    files.failReads = false;
    files.failWrites = true;
    // RestartWith puts the image in place directly, so the failing writes hit only what the game
    // itself writes, such as the copy to be set aside. Reads work again by now and cannot be the
    // cause of this throw.
    EXPECT_THROW(RestartWith({{Version, 1}}), ProgressUnreadable);
}

TEST_F(Saving, AFailedWriteIsReportedOnce) {
    files.failWrites = true;
    testing::internal::CaptureStderr();
    data.addGem(1);
    data.addGem(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tank: cannot save the progress to memory/vrdata.qvd\n");
}

TEST_F(Saving, GuardsGatherSavesIntoOneWrite) {
    files.writeCount = 0;
    { const UserData::SaveGuard idle(data); }
    {
        // Of nested guards only the outermost writes, when it ends, so the count is still 0 after
        // the inner one is gone.
        const UserData::SaveGuard outer(data);
        data.addGem(5);
        {
            const UserData::SaveGuard inner(data);
            data.useGem(2);
        }
        EXPECT_EQ(files.writeCount, 0);
    }
    EXPECT_EQ(files.writeCount, 1);
    EXPECT_EQ(IntAt(SavedImage(), Gems), 3);

    // The player leaves in the middle of a touch.
    const UserData::SaveGuard guard(data);
    data.addGem(1);
    // Sync does not wait for the open guard: the fourth gem is in the file at once.
    data.Sync();
    EXPECT_EQ(IntAt(SavedImage(), Gems), 4);
    EXPECT_THAT(files.synced, testing::ElementsAre(kProgressFile));
}

TEST_F(Saving, TheSleepScreensSilenceIsNotSaved) {
    // While the sleep screen has the sound off, savedOptions holds the player's own choice, and
    // that is what Save writes.
    data.savedOptions = data.optionData;
    data.optionData.musicOff = true;
    data.Save();
    Restart();
    EXPECT_FALSE(data.optionData.musicOff);
}

TEST_F(Saving, TheCloudCopyTravelsByteByByteAndReplacesTheFile) {
    data.gameData.stage = 25;
    data.gameData.chapter = 2;
    data.setSaveGold(255);
    data.Save(SaveTarget::Cloud);
    // Saving to the cloud leaves the file alone. The host is told the size, 1613, and gets the
    // bytes one by one as decimal text.
    EXPECT_EQ(SavedImage(), newGame);
    EXPECT_EQ(java.calls.front().argument, "1613");
    engine::Bytes copy;
    for (const std::string& byte : java.ArgumentsOf("saveCloudData"))
        copy.push_back(static_cast<std::uint8_t>(std::stoi(byte)));

    // Back to the new game in the file, so that what is found later can only come from the copy.
    Restart();
    data.language = LanguageCode::Korean;
    ASSERT_TRUE(LoadFromCloud(copy));
    EXPECT_EQ(SavedImage(), copy);
    // Load has put the copy in the file, and Init_2 starts the game from it. Stage 25 gives 2500
    // health, at 100 a stage.
    data.Init_2();
    EXPECT_EQ(std::pair(data.gold, data.enemyHP), std::pair(255.0, 2500.0));
    EXPECT_EQ(data.language, LanguageCode::Korean);
}

TEST_F(Saving, ARefusedCloudCopyChangesNothing) {
    const engine::Bytes rich = Edited(newGame, {{Gems, 99}});
    files.writeCount = 0;
    EXPECT_FALSE(LoadFromCloud(Edited(rich, {{Version, 1}})));
    // This bad field lies far behind the gems, so a loader that filled the game while reading
    // would leave 99 gems behind.
    EXPECT_FALSE(LoadFromCloud(Edited(rich, {{Achievements, -1}})));
    EXPECT_FALSE(LoadFromCloud({rich.begin(), rich.end() - 1}));
    EXPECT_EQ(files.writeCount, 0);
    EXPECT_EQ(data.saveVersion, 0);
    EXPECT_EQ(data.gameData, GameData{});
}

}  // namespace
