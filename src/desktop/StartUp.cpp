/*
 * Settles the language, the window's size and the folders from text and the environment, and
 * refuses a package whose tables are not whole. CheckPackage tries the fixed tables before the
 * growth tables, because the names of the latter are read out of tank.xml. Text that makes no size
 * comes back as nothing, while a missing folder or table throws.
 */
#include "desktop/StartUp.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string>

#include "desktop/Sdl.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::array kTables{"hq",          "hq_growth",   "skill",    "skill_growth", "tank",
                             "research",    "achievement", "enemy",    "battlefield",  "stage",
                             "dailyreward", "string_en",   "string_kr"};

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The number must reach the end of the text: "540px" stops at the p and is refused. Empty text and
// a number too large for an int both leave the side at 0, which is below the smallest side.
std::optional<float> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), side).ptr;
    if (end != text.data() + text.size() || side < kSmallestSide || side > kLargestSide) return std::nullopt;
    return static_cast<float>(side);
}

// So much of each end of a table is read: more than its declarations and its root's first tag.
constexpr std::streamoff kEndLength = 512;

// A span that runs past the end of the file comes back shorter, and leaves the stream in a failed
// state that the caller has to clear before it seeks again.
std::string ReadSpan(std::ifstream& file, std::streamoff from, std::streamoff length) {
    std::string text(static_cast<std::size_t>(length), '\0');
    file.seekg(from);
    file.read(text.data(), length);
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

// The closing tag of the outermost element, as its opening tag in the head names it.
std::string ClosingTagOf(std::string_view head) {
    // Declarations and comments start with <? or <!, so they are passed over: <?xml
    // version="1.0"?><rows a="1"> gives </rows>.
    std::size_t open = head.find('<');
    while (open != std::string_view::npos && open + 1 < head.size() &&
           (head[open + 1] == '?' || head[open + 1] == '!')) {
        open = head.find('<', open + 1);
    }
    // Having no tag and having a name that runs off the end of the head both end as npos, and so
    // as an empty answer.
    const std::size_t end = open == std::string_view::npos ? open : head.find_first_of(" \t\r\n/>", open + 1);
    if (end == std::string_view::npos) return {};
    return "</" + std::string(head.substr(open + 1, end - open - 1)) + ">";
}

// A table cut short, by a full disk or a copy that broke off, would read as one that has lost its last rows.
bool ClosesItsRoot(std::ifstream& file) {
    const std::string closing = ClosingTagOf(ReadSpan(file, 0, kEndLength));
    // A file shorter than the first span has failed that read, and the seek and tellg would fail
    // as well without this.
    file.clear();
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // A file of 2000 bytes is read from 1488 on, one of 300 bytes from its start.
    const std::string tail = ReadSpan(file, std::max<std::streamoff>(size - kEndLength, 0), kEndLength);
    const std::size_t last = tail.find_last_not_of(" \t\r\n");
    // Every text ends with an empty one, so a root that was not found has to be ruled out first.
    return !closing.empty() && last != std::string::npos && tail.substr(0, last + 1).ends_with(closing);
}

void RequireTable(const fs::path& package, const std::string& table) {
    const std::string name = "Data/" + table + ".xml";
    std::ifstream file(package / name, std::ios::binary);
    // Peeking meets the end at once both in a file that did not open and in an empty one.
    if (file.peek() == std::ifstream::traits_type::eof()) {
        throw std::runtime_error("the package in " + package.string() + " lacks " + name);
    }
    if (!ClosesItsRoot(file)) throw std::runtime_error(name + " in " + package.string() + " is cut short");
}

// Every tank of the table has a growth file, named after its id.
void RequireGrowthTables(const fs::path& package) {
    std::ifstream tanks(package / "Data/tank.xml");
    std::string before;
    std::string value;
    // Splitting at the quotes yields attribute names and values in turn: <row index="3" gives <row
    // index= and then 3. The space in the name looked for keeps out attributes that merely end in
    // index.
    while (std::getline(tanks, before, '"') && std::getline(tanks, value, '"')) {
        if (before.ends_with(" index=")) RequireTable(package, "tank_" + value + "_growth");
    }
}

}  // namespace

engine::Language LanguageOf(std::string_view locale) {
    // "ko_KR.UTF-8" is cut to "ko", and so is a list such as "ko:en", whose first entry decides.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@:"));
    if (language == "ko") return engine::Language::Korean;
    return language == "ja" ? engine::Language::Japanese : engine::Language::English;
}

engine::Language SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is not empty decides, even when its language is one that falls
        // back to English.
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
    // SDL may not know the program's folder and then answers null, so the working directory takes
    // its place.
    const fs::path programs = base ? base.get() : ".";
    const fs::path installed = (programs / "../share/games/tank").lexically_normal();
    return fs::exists(installed) ? installed : (programs / TANK_PACKAGE_FROM_PROGRAMS).lexically_normal();
}

fs::path DefaultDataDirectory() {
    // A relative path is passed over, and so is an unset variable, as an empty path is not
    // absolute.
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
