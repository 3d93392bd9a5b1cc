// Small tables with round numbers, so that retuning the game breaks no test.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <sstream>
#include <string>

#include "data/UserData.h"
#include "engine/Random.h"
#include "support/FakePlatform.h"

inline constexpr const char* kProgressFile = "vrdata.qvd";

// HQ units unlock at stages 1, 10, 20, 30 and 40 and need 1, 10, 20, 30 and 40 taps; skills unlock at 10, 20
// and 30, slots at 2 to 9. Level L has attack 10 L and rating L, and costs L. Tanks reload in 400 to 1000 ms
// and have the effect numbers 3 and 2. Labs have three levels, worth 2, 3 and 4. Stage s has 100 s hit
// points. Battlefield row r has ground r mod 7.
class DataTest : public testing::Test, public FakePlatform {
protected:
    static constexpr int kFixtureLevels = 60;

    DataTest();

    void SetTable(const std::string& name, const std::string& rows);
    void SetGrowth(int levels);
    // Starts the game on whatever files there are, as after a kill.
    void Restart();

    // Puts a tank of attack 100 into its slot, and returns the slot.
    int Field(int tankId);
    void Research(int lab, float value = 2);
    void SetGround(GroundType ground) { data.gameData.fieldRow = ground; }
    // Seeds the generator so that its next roll of n is the given one.
    static void RigRoll(int n, int roll);
    // How many random numbers an action draws.
    static int CountRolls(const std::function<void()>& action);

    engine::Bytes& SavedImage() { return files.written[kProgressFile]; }

    UserData data;
};

// One row of a table: Row("index", 1, "file", "a") is <row index="1" file="a"/>.
template <typename... Cells>
std::string Row(const Cells&... cells) {
    std::ostringstream row;
    row << "<row";
    int written = 0;
    const auto write = [&](const auto& cell) {
        const bool isName = written++ % 2 == 0;
        row << (isName ? " " : "=\"") << cell << (isName ? "" : "\"");
    };
    (write(cells), ...);
    return row.str() + "/>\n";
}
