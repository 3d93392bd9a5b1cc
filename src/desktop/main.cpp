/*
 * Reads the command line into Options and plays the game with them. Play is handed over as a
 * callback and builds what the game needs in order: a checked package, a locked data folder, the
 * files, the shell and the application.
 */
#include <iostream>

#include "app/TankApplication.h"
#include "desktop/CommandLine.h"
#include "desktop/DiskFiles.h"
#include "desktop/Shell.h"

namespace {

struct Options {
    std::filesystem::path dataDirectory;
    std::filesystem::path package;
    engine::Language language = desktop::SystemLanguage();
    std::optional<engine::Size> windowSize;
};

int Play(const Options& options) {
    desktop::CheckPackage(options.package);
    // The default is looked up only when no folder was given, so --data-dir also works where HOME
    // is not set.
    const auto dataDirectory =
        options.dataDirectory.empty() ? desktop::DefaultDataDirectory() : options.dataDirectory;
    // Locals are destroyed in reverse, so the lock outlasts the files that are given its address.
    desktop::DirectoryLock lock(dataDirectory);
    desktop::DiskFiles files(options.package, dataDirectory, &lock);

    desktop::Shell shell(files, options.language);
    // The application comes after the shell, whose Director has to exist before it and outlive it.
    TankApplication application;
    shell.Run(application, options.windowSize);
    return 0;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Tank, a tap-and-idle tank battle. Click to fire; Esc goes back.", "tank");
    Options options;
    // An empty name would otherwise stand for the default folder, which the player did not ask for.
    const auto setDataDirectory = [&options](const std::string& name) {
        if (name.empty()) throw CLI::ValidationError("--data-dir", "an empty name is no folder");
        options.dataDirectory = name;
    };
    app.add_option_function<std::string>("--data-dir", setDataDirectory,
                                         "Where progress is kept (default: $XDG_DATA_HOME/tank)")
        ->type_name("DIR");
    desktop::AddPackageOption(app, options.package);
    desktop::AddLanguageOption(app, options.language, "The language (default: the locale's)");
    desktop::AddSizeOption(app, options.windowSize, "The window's size (default: fits the display)");
    return desktop::RunProgram(app, argc, argv, [&] { return Play(options); });
} catch (const std::exception& error) {
    // Only a failure to set the options up gets here.
    std::cerr << "tank: " << error.what() << '\n';
    return desktop::kExitFailure;
}
