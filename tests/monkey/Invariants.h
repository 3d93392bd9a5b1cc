// What holds whatever the player, the clock and the host do.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "rig/BattleRig.h"

struct BrokenInvariant : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw BrokenInvariant(std::string(otherwise));
}

// No balance is below 0, and every sprite has a place.
void CheckFrame(BattleRig& rig);

// A kill at this moment would leave a file that the game accepts, with all that was earned and bought.
void CheckProgressFile(BattleRig& rig);
