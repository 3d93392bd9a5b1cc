/*
 * Checks the choices made before the game runs: the language, the directory for progress and the
 * window size. The first two come from environment variables, which belong to the whole process,
 * so those tests hold a Locale while they change them. It clears the variables first, which keeps
 * the settings of the machine out of the results, and restores them when the test ends. ParseSize
 * depends on its text alone and needs no such guard.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/StartUp.h"

namespace desktop {
namespace {

using engine::Language;

// Sets the locale's variables, or others, for one test, and puts back what they were.
class Locale {
public:
    explicit Locale(std::initializer_list<const char*> variables = {"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                                    "LANG"}) {
        for (const char* name : variables) {
            const char* value = std::getenv(name);
            // The value is copied because the pointer from getenv may not survive a later setenv
            // or unsetenv. An empty optional marks a variable that was not set, which differs from
            // one set to "".
            saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~Locale() {
        for (const auto& [name, value] : saved) {
            if (value) {
                // The 1 lets setenv overwrite what the test left behind.
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    // A copy would restore the variables a second time, perhaps in the middle of a test.
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;

    static void Set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST(StartUp, TheLanguageIsTheLocalesOwnAndOnlyKoreanOrJapaneseStandApart) {
    // "kok_IN" shows that the language code is compared whole, not by its first two letters. In
    // the list "ko:en" the first entry decides.
    const std::pair<const char*, Language> cases[] = {
        {"ko_KR.UTF-8", Language::Korean}, {"ko", Language::Korean},      {"ja_JP", Language::Japanese},
        {"ko:en", Language::Korean},       {"kok_IN", Language::English}, {"en_GB", Language::English},
        {"C", Language::English},          {"", Language::English},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageOf(locale), language) << locale;
    }

    // From here each variable set outranks those before it: LC_ALL beats LANG, and a filled
    // LANGUAGE beats LC_ALL, which still says Korean at the end.
    const Locale locale;
    EXPECT_EQ(SystemLanguage(), Language::English);
    Locale::Set("LANG", "ja_JP.UTF-8");
    EXPECT_EQ(SystemLanguage(), Language::Japanese);
    Locale::Set("LC_ALL", "ko_KR.UTF-8");
    EXPECT_EQ(SystemLanguage(), Language::Korean);
    Locale::Set("LANGUAGE", "");
    EXPECT_EQ(SystemLanguage(), Language::Korean) << "an empty LANGUAGE says nothing";
    Locale::Set("LANGUAGE", "en_US:ko");
    EXPECT_EQ(SystemLanguage(), Language::English);
}

TEST(StartUp, TheProgressIsKeptInTheDataHomeOrElseBelowHome) {
    const Locale environment({"XDG_DATA_HOME", "HOME"});
    const struct {
        const char* dataHome;
        const char* home;
        const char* kept;
    } cases[] = {{"/data", "/home/me", "/data/tank"},
                 {"data", "/home/me", "/home/me/.local/share/tank"},  // Only an absolute one counts.
                 {"", "/home/me", "/home/me/.local/share/tank"}};
    for (const auto& [dataHome, home, kept] : cases) {
        Locale::Set("XDG_DATA_HOME", dataHome);
        Locale::Set("HOME", home);
        EXPECT_EQ(DefaultDataDirectory(), kept) << dataHome;
    }
    // With both empty there is no directory to build a path from, so it throws instead of falling
    // back to a relative one.
    Locale::Set("XDG_DATA_HOME", "");
    Locale::Set("HOME", "");
    EXPECT_THROW(DefaultDataDirectory(), std::runtime_error);
}

TEST(StartUp, AWindowSizeIsTwoSidesThatAWindowCanHave) {
    const auto size = ParseSize("540x960");
    // An assertion that ends the test, since the next lines dereference the optional.
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 540);
    EXPECT_EQ(size->height, 960);
    for (const char* text :
         {"540", "540x", "x960", "540x960x", "540X960", "-540x960", "10x10", "540x99999", ""}) {
        EXPECT_FALSE(ParseSize(text)) << text;
    }
    // Each side from 64 to 8192 pixels, as the help says, both ends included.
    for (const auto& [text, taken] : {std::pair("64x8192", true),
                                      {"8192x64", true},
                                      {"63x960", false},
                                      {"540x63", false},
                                      {"8193x960", false},
                                      {"540x8193", false}}) {
        EXPECT_EQ(ParseSize(text).has_value(), taken) << text;
    }
}

}  // namespace
}  // namespace desktop
