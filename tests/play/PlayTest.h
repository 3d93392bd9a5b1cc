#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "rig/BattleRig.h"

// The glyph of each sprite that `keep` takes, from left to right: what its picture's name holds after the
// font's name, such as "7" or "point".
inline std::multimap<float, std::string> GlyphsByX(std::span<const engine::Sprite> sprites,
                                                   const std::function<bool(const engine::Sprite&)>& keep) {
    std::multimap<float, std::string> byX;
    for (const engine::Sprite& sprite : sprites) {
        if (!sprite.texture || !keep(sprite)) continue;
        const std::string stem = std::filesystem::path(sprite.texture->name).stem();
        byX.emplace(sprite.position.x, stem.substr(stem.rfind('_') + 1));
    }
    return byX;
}

// As "glyph@x", from left to right.
inline std::string GlyphsAt(const std::multimap<float, std::string>& byX) {
    std::string text;
    for (const auto& [x, glyph] : byX) {
        text += (text.empty() ? "" : " ") + glyph + "@" + std::to_string(std::lround(x));
    }
    return text;
}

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
