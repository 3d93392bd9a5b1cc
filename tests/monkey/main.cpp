#include <algorithm>
#include <iostream>
#include <map>
#include <sstream>

#include "desktop/CommandLine.h"
#include "monkey/Invariants.h"
#include "monkey/LightPictures.h"
#include "monkey/Monkey.h"

namespace {

constexpr int kActionsPerBurst = 400;

// The seed chooses among them.
constexpr engine::Size kWindows[] = {{1080, 1920}, {720, 1280}, {1080, 2340}};
constexpr engine::Language kLanguages[] = {engine::Language::English, engine::Language::Korean};

// Free to promote, and with the means to buy some of everything.
void PrepareMiddle(UserData& data) {
    SetStage(data, 68);
    SetGold(data, 1e12);
    data.gameData.gems = 1500;
    data.gameData.researchPoints = 300;
    data.hqData[HqMachineGuns].level = 60;
    data.heroData[0].level = 20;
}

// In sight of the ending and of the top levels, with any eight tanks.
void PrepareLate(UserData& data) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        data.heroData[slot].tankRow = kTanksPerSlot * slot + engine::Random(kTanksPerSlot);
    }
    SetLateGame(data, kMaxUnitLevel - 150, kLastStage - 1);
    SetGold(data, 1e250);
    data.gameData.promotions = 25;
    data.gameData.medals = data.gameData.gems = data.gameData.researchPoints = 50'000;
    for (LabData& lab : data.labData) {
        lab.level = std::max(lab.levels - 1, 0);
    }
    for (int kind = 0; kind < kAchieveKindCount; ++kind) {
        data.achieveData[kind].progress = 1'000'000;
    }
}

// The early game needs no preparing: it is the very first start.
const std::map<std::string, BattleRig::Preparation> kStarts = {
    {"early", {}}, {"middle", PrepareMiddle}, {"late", PrepareLate}};

// Holds what the game writes to stderr, where it has nothing to say while all is well.
class Reports {
public:
    Reports() : original(std::cerr.rdbuf(text.rdbuf())) {}
    ~Reports() { std::cerr.rdbuf(original); }

    void RequireNone() const { Require(text.str().empty(), text.str()); }

private:
    std::ostringstream text;
    std::streambuf* original;
};

struct Options {
    std::string progress;
    std::uint32_t seed = 1;
    std::int64_t frames = 50'000;
    bool verbose = false;
};

void Start(BattleRig& rig, const Options& options) {
    rig.files.packaged = LightPictures();
    rig.options = {.windowSize = kWindows[options.seed % std::size(kWindows)],
                   .language = kLanguages[options.seed % std::size(kLanguages)],
                   .recordCalls = false};
    // The game seeds its own dice from the clock.
    rig.options.clockMs += std::int64_t{options.seed} * kSecondMs;
    if (const BattleRig::Preparation& prepare = kStarts.at(options.progress)) return rig.Start(prepare);
    rig.game.emplace(rig.files, rig.options);
}

int Play(const Options& options) {
    // First, so that it stands above a sanitizer's report.
    std::cout << std::unitbuf << options.progress << " --seed " << options.seed << '\n';
    const Reports reports;
    BattleRig rig;
    Start(rig, options);
    Monkey monkey(rig, options.seed);
    if (options.verbose) monkey.log = &std::cout;
    try {
        while (monkey.frames < options.frames) {
            monkey.Burst(kActionsPerBurst);
            monkey.Recover();
            reports.RequireNone();
        }
    } catch (const BrokenInvariant& broken) {
        throw std::runtime_error(options.progress + " --seed " + std::to_string(options.seed) + ", frame " +
                                 std::to_string(monkey.frames) + ": " + broken.what());
    }
    std::cout << monkey.frames << " frames, " << monkey.restarts << " restarts, " << monkey.popupsSeen.size()
              << " kinds of popup; ends on stage " << rig.progress().stage << " with "
              << rig.progress().promotions << " promotions\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Abuses Tank at random, and fails when the game does not bear it.", "tank-monkey");
    Options options;
    app.add_option("progress", options.progress, "Where to start")->required()->check(CLI::IsMember(kStarts));
    app.add_option("--seed", options.seed, "The same seed does the same things")->capture_default_str();
    app.add_option("--frames", options.frames, "How long to play, at least")->capture_default_str();
    app.add_flag("--verbose", options.verbose, "Print every action");
    return desktop::RunProgram(app, argc, argv, [&] { return Play(options); });
}
