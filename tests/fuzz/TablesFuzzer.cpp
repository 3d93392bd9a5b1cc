// Any text in place of one data table, and then the rules that work on what was read. The first byte says
// which table.
#include <algorithm>

#include "fuzz/Fuzzer.h"
#include "support/FakePlatform.h"

namespace {

constexpr const char* kTables[] = {
    "Data/hq.xml",    "Data/hq_growth.xml",         "Data/skill.xml",       "Data/skill_growth.xml",
    "Data/tank.xml",  "Data/tank_11010_growth.xml", "Data/research.xml",    "Data/achievement.xml",
    "Data/enemy.xml", "Data/battlefield.xml",       "Data/dailyreward.xml", "Data/stage.xml",
};

// The first rows of each shipped table.
const headless::MemoryFiles::Directory& ShortTables() {
    // Cut once per process. Later inputs copy the result instead of reading the package again.
    static const headless::MemoryFiles::Directory kShort = [] {
        constexpr std::size_t kKept = 1200;
        headless::MemoryFiles files;
        files.packageDir = TANK_PACKAGE_DIR;
        for (const char* path : kTables) {
            // The cut falls at a byte count, not at the end of a row, so a longer table can stop
            // in the middle of a tag.
            files.AddPackaged(path, engine::AsText(files.ReadPackaged(path).value()).substr(0, kKept));
        }
        return files.packaged;
    }();
    return kShort;
}

// Tries each purchase whether or not it can be paid for. The results are not looked at, since only
// the state left behind matters.
void BuyEverything(UserData& data) {
    for (int row = 0; row < kHqCount; ++row) {
        data.RefreshHqPreview(row);
        data.upgradeHqUnit(row);
    }
    for (int skill = 0; skill < kSkillCount; ++skill) {
        data.RefreshSkillPreview(skill);
        data.upgradeSkill(skill);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        data.RefreshHeroPreview(slot);
        data.upgradeHeroUnit(slot);
    }
}

// The stage counts as won whatever the damage did, so a table with absurd hit points still reaches
// the unlocking rules.
void WinStage(UserData& data) {
    data.SetChapterEnemyData();
    for (const int wave : {1, kBossWave}) {
        data.SetNextEnemy(wave, false);
        data.Damage(data.getHqAtk(HqMachineGuns) * data.getHqCrt(HqMachineGuns));
        data.Damage(data.getHeroAtk(0) * data.getHeroCrt(0) + data.GetDPT() + data.GetDPS());
    }
    data.resetHeroInterval(data.getHqNeedTab(HqMachineGuns) > 1 ? 5 : 0);
    data.addGold(data.bossGold);
    data.nextStage();
    data.unLockHq();
    data.unLockSkill();
    data.unLockHero();
    data.unLockAchieve();
}

}  // namespace

std::vector<engine::Bytes> Seeds() {
    std::vector<engine::Bytes> seeds;
    for (const char* path : kTables) {
        engine::Bytes seed = ShortTables().at(path);
        // The size is taken before this seed is added, so it equals the table's index in kTables:
        // the third seed begins with 2.
        seed.insert(seed.begin(), seeds.size());
        seeds.push_back(seed);
    }
    return seeds;
}

void Fuzz(engine::ByteView input) {
    // Without a first byte there is no table to choose, and subspan(1) would start past the end.
    if (input.empty()) return;
    FakePlatform platform;
    platform.files.packaged = ShortTables();
    // Any byte names one of the 12 tables: 14 gives 14 % 12 = 2, which is Data/skill.xml.
    platform.files.AddPackaged(kTables[input[0] % std::size(kTables)], engine::AsText(input.subspan(1)));
    // A fixed seed makes the same input play out the same way each time.
    engine::SeedRandom(0);

    UserData data;
    data.Init();
    data.addGem(data.chkTodayReward());
    data.unLockLab(0);
    data.upgradeLabUnit(0);
    data.upgradeAchieve(AchieveStageClear);
    data.addGold(1e9);
    for (const UpgradeMode mode : {UpgradeModeOne, UpgradeModeTen, UpgradeModeMax}) {
        // The mode has to be set before the purchases, so that one round of them runs in each
        // mode.
        data.gameData.upgradeMode = mode;
        WinStage(data);
        BuyEverything(data);
    }
    // The stage is set directly, as three wins would not lead this far.
    data.gameData.stage = 100;
    data.getPromotionData();
    data.GoPromotion();
    Require(data.Load(SaveTarget::File), "the game has saved progress that it would refuse");
}
