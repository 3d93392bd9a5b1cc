// The options that the game and its tools have in common.
#pragma once

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include "data/SaveImage.h"
#include "desktop/StartUp.h"

namespace desktop {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadInput = 2;

inline void AddPackageOption(CLI::App& app, std::filesystem::path& package) {
    package = DefaultPackageDirectory();
    app.add_option("--package", package, "The game's pictures, sounds and tables")->type_name("DIR");
}

inline void AddLanguageOption(CLI::App& app, engine::Language& language, const std::string& help) {
    const auto set = [&language](const std::string& code) { language = LanguageOf(code); };
    app.add_option_function<std::string>("--lang", set, help)->check(CLI::IsMember({"en", "ko", "ja"}));
}

// The size is an engine::Size, or an optional one.
inline void AddSizeOption(CLI::App& app, auto& size, const std::string& help) {
    const std::string sides =
        "each side from " + std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide) + " pixels";
    const auto set = [&size, sides](const std::string& text) {
        const std::optional<engine::Size> parsed = ParseSize(text);
        if (!parsed)
            throw CLI::ValidationError("--size", text + " is no window size, such as 540x960: " + sides);
        size = *parsed;
    };
    app.add_option_function<std::string>("--size", set, help + ", " + sides)->type_name("WxH");
}

// Only a moment that a save keeps: on another, a save would take the clock for none at all, or overflow as it
// read its stamps back.
inline void AddClockOption(CLI::App& app, std::int64_t& clockMs, const std::string& help) {
    const std::string kept =
        "from " + std::to_string(kEarliestMoment) + " to " + std::to_string(kLatestMoment) + " ms after 1970";
    const CLI::Validator keptMoment(
        [kept](const std::string& text) {
            std::int64_t ms = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
            const bool inside = error == std::errc{} && end == text.data() + text.size() &&
                                ms >= kEarliestMoment && ms <= kLatestMoment;
            return inside ? std::string() : text + " is no moment that the game keeps: " + kept;
        },
        "", "a moment that the game keeps");
    app.add_option("--clock", clockMs, help + ", " + kept)
        ->type_name("UNIX_MS")
        ->capture_default_str()
        ->check(keptMoment);
}

// Reads the options, then runs the program. Whatever goes wrong ends as one line on stderr.
inline int RunProgram(CLI::App& app, int argc, char** argv, auto run) {
    // A reader of stdout or stderr that has gone, or a limit on the size of files that a parent has set, is a
    // failed write, not the end of the game and its progress.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        app.parse(argc, argv);
        return run();
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << app.get_name() << ": " << error.what() << " (try --help)\n";
        return kExitBadInput;
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return kExitFailure;
    }
}

}  // namespace desktop
