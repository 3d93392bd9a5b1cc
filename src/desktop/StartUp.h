// What the game and its tools settle before anything touches the player's progress.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/Platform.h"

namespace desktop {

// "en", "ko_KR.UTF-8" and the like. Any language that the game does not tell apart counts as English.
engine::Language LanguageOf(std::string_view locale);
engine::Language SystemLanguage();

// The sides of a window, in pixels, that --size takes.
inline constexpr int kSmallestSide = 64;
inline constexpr int kLargestSide = 8192;
// "540x960". Nothing for any other text, or for a size that no window has.
std::optional<engine::Size> ParseSize(std::string_view text);

// Beside the program: in its build tree, or where it was installed.
std::filesystem::path DefaultPackageDirectory();
// Throws when the environment names no home.
std::filesystem::path DefaultDataDirectory();

// Throws when a data table or a string table is missing or cut short. Started without them, the game would
// take the saved levels for impossible ones, lower them and save that.
void CheckPackage(const std::filesystem::path& package);

}  // namespace desktop
