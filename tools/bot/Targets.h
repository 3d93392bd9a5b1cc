// The pace that the tables are tuned for. docs/balance.md gives the reasons.
#pragma once

#include <string>
#include <vector>

#include "bot/Logbook.h"

namespace bot {

struct Verdict {
    std::string target;
    std::string measured;
    bool met = false;
};

// Each judges a game that was played from its very start.
std::vector<Verdict> JudgeFirstHour(const Logbook& log);
std::vector<Verdict> JudgeWholeGame(const Logbook& log);
// For the first hour of a player who stops tapping.
std::vector<Verdict> JudgeIdleHour(const Logbook& log);

}  // namespace bot
