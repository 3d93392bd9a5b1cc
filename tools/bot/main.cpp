/*
 * Plays one new game with a bot, prints a tab-separated line for each verdict on it, and turns the
 * verdicts into the exit code. The command line fills an Options, which Play uses to build the
 * files, the game and the bot over them; the bot's log then goes to Judge.
 */
#include <fstream>
#include <iostream>

#include "bot/Bot.h"
#include "bot/Targets.h"
#include "desktop/CommandLine.h"
#include "headless/MemoryFiles.h"

namespace {

constexpr double kLongestGameHours = 200;

struct Options {
    std::filesystem::path package;
    std::filesystem::path series;
    headless::GameOptions game{.particles = false, .recordCalls = false};
    double hours = kLongestGameHours;
    bool idle = false;
};

// A game that was cut short is judged by its first hour.
std::vector<bot::Verdict> Judge(const Options& options, const bot::Logbook& log) {
    // An empty list leaves allMet true in Play, so a run of under an hour succeeds without being
    // judged.
    if (options.hours < 1) return {};
    if (options.idle) return bot::JudgeIdleHour(log);
    // With five hours and no ending, the first hour is judged. At 200 hours or more the whole game
    // is judged even if the ending never came.
    return log.ending || options.hours >= kLongestGameHours ? bot::JudgeWholeGame(log)
                                                            : bot::JudgeFirstHour(log);
}

int Play(const Options& options) {
    desktop::CheckPackage(options.package);
    std::ofstream series;
    // Opened before the game starts, so that a path that cannot be written fails at once and not
    // after a long run.
    if (!options.series.empty()) {
        series.open(options.series);
        if (!series) throw std::runtime_error("cannot write " + options.series.string());
    }
    headless::MemoryFiles files;
    files.packageDir = options.package;
    headless::HeadlessGame game(files, options.game);
    bot::Bot player(game, options.idle ? bot::Style::Idle : bot::Style::Tapping);
    player.log.commentary = &std::cout;
    player.Play(static_cast<std::int64_t>(options.hours * kHourMs));
    if (series.is_open()) player.log.WriteSeries(series);

    bool allMet = true;
    for (const auto& [target, measured, met] : Judge(options, player.log)) {
        std::cout << (met ? "met" : "MISSED") << '\t' << target << '\t' << measured << '\n';
        // No early exit here: the verdicts after a miss are still printed.
        allMet &= met;
    }
    return allMet ? 0 : desktop::kExitFailure;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app(
        "Plays a new game of Tank like a sensible player, and prints its milestones. It fails when the "
        "game misses a target of its balance. Your own progress is not touched.",
        "tank-bot");
    Options options;
    desktop::AddPackageOption(app, options.package);
    desktop::AddClockOption(app, options.game.clockMs,
                            "Where the clock starts, which decides the player's luck");
    app.add_option("--hours", options.hours, "Stops after so many hours of play, if the ending has not come")
        ->check(CLI::Range(0.0, 10'000.0))
        ->capture_default_str();
    app.add_flag("--idle", options.idle, "Stops tapping the enemy once there is a tank");
    app.add_option("--series", options.series, "Writes the stage over time as CSV")->type_name("FILE");
    return desktop::RunProgram(app, argc, argv, [&] { return Play(options); });
} catch (const std::exception& error) {
    // Only a failure to set the options up gets here.
    std::cerr << "tank-bot: " << error.what() << '\n';
    return desktop::kExitFailure;
}
