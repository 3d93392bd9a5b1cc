#pragma once

#include <gtest/gtest.h>

#include "rig/BattleRig.h"

// These tests play on the shipped tables, so they take every price and reward from the data.
struct PlayTest : testing::Test, BattleRig {};
