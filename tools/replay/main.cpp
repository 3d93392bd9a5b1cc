/*
 * Turns the command line into options, then plays a script against a game with no display. The
 * script comes from a file or standard input, and results go to standard output while errors go to
 * standard error, so the two never mix. A script that cannot be read gets its own exit code.
 */
#include <fstream>
#include <iostream>

#include "desktop/CommandLine.h"
#include "desktop/DiskFiles.h"
#include "replay/Script.h"

namespace {

constexpr const char* kCommandHelp = R"(One command a line; # starts a comment; coordinates are window pixels.
  frames N                N ticks; the clock gains 100 ms in every three
  sleep MS                moves the clock (back, if negative) without a tick
  down|move|up X Y        one event of the first finger
  cancel                  that finger's touch is cancelled
  tap X Y                 down, then up
  back                    the back key
  answer METHOD N         that int or boolean host method answers N; - gives it back to the host
  shot FILE.png           writes the last frame
  state                   prints the progress and the screen's state as a line of JSON
  sprites                 prints the last frame's sprites in drawing order
  calls                   prints the host calls since the last time
The end of the script stops the game as a kill would: nothing more is saved.)";

struct Options {
    std::filesystem::path dataDirectory;
    std::filesystem::path package;
    headless::GameOptions game{.pictures = true};
    std::string script;
};

int Replay(const Options& options) {
    std::ifstream file;
    if (options.script != "-") {
        // Opening a directory as a stream can succeed on some platforms, hence the separate test.
        // Both come before the lock, so a bad path fails without touching the data directory.
        file.open(options.script);
        if (!file || std::filesystem::is_directory(options.script))
            throw std::runtime_error("cannot read " + options.script);
    }
    desktop::CheckPackage(options.package);
    // Declared before the files and the game, so it is destroyed after them and the directory
    // stays locked for as long as either exists.
    const desktop::DirectoryLock lock(options.dataDirectory);
    desktop::DiskFiles files(options.package, options.dataDirectory);

    headless::HeadlessGame game(files, options.game);
    try {
        // For "-" the file was never opened, so is_open() is false and standard input is read
        // instead.
        headless::RunScript(game, file.is_open() ? file : std::cin, std::cout);
    } catch (const headless::ScriptError& error) {
        std::cerr << "tank-replay: " << error.what() << '\n';
        return desktop::kExitBadInput;
    }
    return 0;
}

}  // namespace

// The try covers the whole body, including the building of the options.
int main(int argc, char** argv) try {
    CLI::App app("Plays Tank from a script, without a display or a sound device.", "tank-replay");
    app.footer(kCommandHelp);
    Options options;
    app.add_option("--data-dir", options.dataDirectory, "Where progress is kept")
        ->type_name("DIR")
        ->required();
    desktop::AddPackageOption(app, options.package);
    desktop::AddSizeOption(app, options.game.windowSize, "The window's size (default: 1080x1920)");
    desktop::AddLanguageOption(app, options.game.language, "The language (default: en)");
    desktop::AddClockOption(app, options.game.clockMs, "Where the clock starts");
    app.add_option("script", options.script, "The script, or - for standard input")->required();
    // The lambda captures by reference because the options are filled in from argv only after this
    // call begins.
    return desktop::RunProgram(app, argc, argv, [&] { return Replay(options); });
} catch (const std::exception& error) {
    // Only a failure to set the options up gets here.
    std::cerr << "tank-replay: " << error.what() << '\n';
    return desktop::kExitFailure;
}
