#include "desktop/StartUp.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string>

#include "desktop/Sdl.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

constexpr std::array kTables{"hq",          "hq_growth",   "skill",    "skill_growth", "tank",
                             "research",    "achievement", "enemy",    "battlefield",  "stage",
                             "dailyreward", "string_en",   "string_kr"};

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::optional<float> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), side).ptr;
    if (end != text.data() + text.size() || side < kSmallestSide || side > kLargestSide) return std::nullopt;
    return static_cast<float>(side);
}

void RequireTable(const fs::path& package, const std::string& table) {
    const std::string name = "Data/" + table + ".xml";
    if (std::ifstream(package / name).peek() == std::ifstream::traits_type::eof()) {
        throw std::runtime_error("the package in " + package.string() + " lacks " + name);
    }
}

// Every tank of the table has a growth file, named after its id.
void RequireGrowthTables(const fs::path& package) {
    std::ifstream tanks(package / "Data/tank.xml");
    std::string before;
    std::string value;
    while (std::getline(tanks, before, '"') && std::getline(tanks, value, '"')) {
        if (before.ends_with(" index=")) RequireTable(package, "tank_" + value + "_growth");
    }
}

}  // namespace

engine::Language LanguageOf(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@:"));
    if (language == "ko") return engine::Language::Korean;
    return language == "ja" ? engine::Language::Japanese : engine::Language::English;
}

engine::Language SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!Environment(variable).empty()) return LanguageOf(Environment(variable));
    }
    return engine::Language::English;
}

std::optional<engine::Size> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<float> width = ParseSide(text.substr(0, cross));
    const std::optional<float> height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return engine::Size{*width, *height};
}

fs::path DefaultPackageDirectory() {
    const Handle<char, SDL_free> base(SDL_GetBasePath());
    const fs::path programs = base ? base.get() : ".";
    const fs::path installed = (programs / "../share/tank").lexically_normal();
    return fs::exists(installed) ? installed : (programs / TANK_PACKAGE_FROM_PROGRAMS).lexically_normal();
}

fs::path DefaultDataDirectory() {
    if (const fs::path dataHome = Environment("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / "tank";
    if (const fs::path home = Environment("HOME"); !home.empty()) return home / ".local/share/tank";
    throw std::runtime_error("HOME is not set: say with --data-dir where to keep the progress");
}

void CheckPackage(const fs::path& package) {
    if (!fs::is_directory(package)) throw std::runtime_error("there is no package in " + package.string());
    for (const char* table : kTables) {
        RequireTable(package, table);
    }
    RequireGrowthTables(package);
}

}  // namespace desktop
