/*
 * Writes a full set of small game tables as XML into the fake package, then starts the game data
 * on them. The constructor has to set the tables before it calls Init, and a test that changes one
 * afterwards calls Restart to have it read. Other helpers put a tank or a lab straight into the
 * loaded data. RigRoll and CountRolls control the random generator, and both reseed it, so the one
 * called last decides what is drawn next.
 */
#include "data/Fixture.h"

namespace {

int HqId(int unit) {
    return 31010 + 10 * unit;
}

// Three tanks share a slot, and each slot has its own thousand. Row 4 is slot 1, second tank:
// 11010 + 1000 + 10 = 12020.
int TankId(int row) {
    return 11010 + 1000 * (row / 3) + 10 * (row % 3);
}

// The function may return an empty string for a number that is to have no row, as the research
// table does for its gaps.
std::string Rows(int count, auto makeRow) {
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += makeRow(i);
    return rows;
}

// One row per level, with three columns for each unit. For unit 12020, level 3 gives
// u12020atkmain="30", u12020crt="3" and u12020price="3"; the zero after the level makes the attack
// ten times as high.
std::string GrowthRows(int levels, const std::vector<int>& ids) {
    return Rows(levels, [&](int i) {
        const std::string level = std::to_string(i + 1);
        std::string row = "<row Lv=\"" + level + '"';
        for (const int id : ids) {
            const std::string name = " u" + std::to_string(id);
            row += name + "atkmain=\"" + level + "0\"" + name + "crt=\"" + level + '"' + name + "price=\"" +
                   level + '"';
        }
        return row + "/>\n";
    });
}

}  // namespace

DataTest::DataTest() {
    SetTable("hq", Rows(5, [](int i) {
                 // The first unit would get 0 from 10 * i, so it is raised to 1: 1, 10, 20, 30,
                 // 40.
                 const int figure = std::max(1, 10 * i);
                 return Row("index", HqId(i), "file", "gun", "atktype", "tap", "atktapmax", figure,
                            "atktapmin", 2, "mininterval", 700, "unlock", figure);
             }));
    SetTable("skill",
             Rows(3, [](int i) { return Row("index", i, "file", "skill", "unlock", 10 * (i + 1)); }));
    SetTable("skill_growth", Rows(20, [](int i) {
                 return Row("Lv", i + 1, "skill1effect", i + 6.9, "skill1price", i + 1, "skill2effect",
                            2.5 * (i + 1), "skill2price", i + 1, "skill3effect", i + 20, "skill3price",
                            i + 1);
             }));
    SetTable("tank", Rows(24, [](int i) {
                 return Row("index", TankId(i), "file", "tank", "maxinterval", 400, "minnterval", 1000,
                            "unlock", 2 + i / 3, "nation", "poland", "effectnum1", 3, "effectnum2", 2);
             }));
    SetGrowth(kFixtureLevels);
    // Runs through 60 lab numbers with three levels each. Lab 23 at level 2 gets the id 51000 +
    // 1000 + 30 + 2 = 52032. Numbers that no lab uses leave no row.
    SetTable("research", Rows(3 * 60, [](int i) {
                 const int lab = i / 3;
                 const int level = i % 3 + 1;
                 const bool inUse = lab <= 14 || (lab >= 20 && lab <= 33) || (lab >= 40 && lab <= 55);
                 return !inUse ? ""
                               : Row("index", 51000 + 1000 * (lab / 20) + 10 * (lab % 20) + level,
                                     "researchPoint", 10 * level, "effecttype", "multiple", "effectnum",
                                     level + 1);
             }));
    // The first two ids belong to one achievement and the last three to the next, so the tests can
    // cross the border at 60100.
    SetTable("achievement", Rows(5, [](int i) {
                 const std::array ids = {60099, 60100, 60101, 60102, 60103};
                 return Row("index", ids[i], "targetnum", 10 * (i + 1), "rewardtype", "gem", "rewardnum",
                            i + 1);
             }));
    SetTable("enemy", Rows(18, [](int i) {
                 const std::array numbers = {1, 2, 3, 4, 5, 91, 92, 93, 94};
                 const std::array weights = {5, 10, 30, 0, 60, 1, 1, 1, 1};
                 return Row("index", 20100 + 100 * (i / 9) + numbers[i % 9], "file", i, "nation", "japan",
                            "gen", weights[i % 9], "sfx_burst", "small");
             }));
    SetTable("battlefield",
             Rows(16, [](int i) { return Row("fieldType", UserData::getGroundKey(i % 7), "bgm", "tune"); }));
    SetTable("stage", Rows(1300, [](int i) {
                 const int s = i + 1;
                 return Row("stage", s, "enemyHP", 100 * s, "bossHP", 1000 * s, "crtRes", 50, "bossGold", s);
             }));
    SetTable("dailyreward", Rows(10, [](int i) { return Row("rNum", 10 * (i + 1)); }));
    // Seeded before Init, so that whatever the start draws is the same in every test.
    engine::SeedRandom(1);
    data.Init();
}

void DataTest::SetTable(const std::string& name, const std::string& rows) {
    files.AddPackaged("Data/" + name + ".xml", "<?xml version=\"1.0\"?>\n<table>\n" + rows + "</table>\n");
}

// Tanks have a growth table each, while the HQ units share one with columns for all five.
void DataTest::SetGrowth(int levels) {
    SetTable("hq_growth", GrowthRows(levels, {HqId(0), HqId(1), HqId(2), HqId(3), HqId(4)}));
    for (int row = 0; row < 24; ++row) {
        SetTable("tank_" + std::to_string(TankId(row)) + "_growth", GrowthRows(levels, {TankId(row)}));
    }
}

void DataTest::Restart() {
    data.Clear();
}

// Reverses TankId: 12020 gives slot 12 - 11 = 1 and row 3 + 2 - 1 = 4. The shot count and the
// reload keep their values, so a test that depends on them sets them itself.
int DataTest::Field(int tankId) {
    const int slot = tankId / 1000 - 11;
    HeroData& hero = data.heroData[slot];
    hero.tankRow = 3 * slot + tankId % 100 / 10 - 1;
    hero.level = 1;
    hero.attack = 100;
    return slot;
}

void DataTest::Research(int lab, float value) {
    data.labData[lab].level = 1;
    data.labData[lab].value = value;
}

void DataTest::RigRoll(int n, int roll) {
    std::uint32_t seed = 0;
    // Tries seeds from 0 upward until the first number leaves the wanted remainder. The roll must
    // lie between 0 and n - 1, or the search never ends. Only the first draw after this call is
    // rigged, and it must be a roll of the same n.
    while (engine::Random48(seed).Next() % n != roll)
        ++seed;
    engine::SeedRandom(seed);
}

int DataTest::CountRolls(const std::function<void()>& action) {
    constexpr int kWide = 1 << 30;
    engine::SeedRandom(7);
    action();
    // The number drawn after the action marks how far the generator has come. A twin with the same
    // seed replays the sequence up to that number, so after two rolls it matches on its third. The
    // wide range makes an earlier chance match very unlikely.
    const int next = engine::Random(kWide);
    int rolls = 0;
    for (engine::Random48 twin(7); twin.Next() % kWide != next;)
        ++rolls;
    return rolls;
}
