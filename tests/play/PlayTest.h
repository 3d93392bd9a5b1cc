#pragma once

#include <gtest/gtest.h>

#include "rig/BattleRig.h"

// These tests play on the shipped tables, so they take every price and reward from the data.
struct PlayTest : testing::Test, BattleRig {
    // The numbers that a host method was called with, since the calls were last looked at.
    std::vector<int> CallsOf(std::string_view method) {
        std::vector<int> numbers;
        for (const headless::HostCall& call : game->TakeCalls()) {
            const auto* number = std::get_if<std::int32_t>(&call.argument);
            if (call.method == method) numbers.push_back(number ? *number : 0);
        }
        return numbers;
    }
};
