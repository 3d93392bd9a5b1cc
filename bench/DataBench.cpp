// The game data on the shipped tables. Init may take 60 ms and 8 MB, a max-mode refresh 0.3 ms, and a save
// one and a half times as long as the bare write and rename.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <memory>

#include "Gauges.h"
#include "ScratchFiles.h"
#include "data/SaveImage.h"
#include "data/UserData.h"
#include "support/FakePlatform.h"

namespace {

// A device with the real package and a real, empty data directory.
struct DiskPlatform : FakePlatform {
    DiskPlatform() { director.emplace(engine::Platform{display, audio, clock, disk, java}); }
    ~DiskPlatform() { director.reset(); }

    ScratchFiles disk;
};

// Late progress costs the most: every researched lab is looked up again.
void StartLateGame(UserData& data) {
    data.Init();
    data.gameData.stage = kLastStage;
    for (HqData& unit : data.hqData)
        unit.level = 1;
    for (HeroData& hero : data.heroData)
        hero.level = 1;
    for (LabData& lab : data.labData)
        lab.level = lab.levels;
    data.Save();
    data.Init_2();
}

void DataInit(benchmark::State& state) {
    const DiskPlatform platform;
    StartLateGame(*std::make_unique<UserData>());
    for ([[maybe_unused]] auto run : state) {
        const double before = HeapMegabytes();
        const auto data = std::make_unique<UserData>();
        data->Init();
        state.counters["MB held"] = HeapMegabytes() - before;
    }
}
BENCHMARK(DataInit)->Unit(benchmark::kMillisecond);

void DataMaxRefresh(benchmark::State& state) {
    const DiskPlatform platform;
    UserData data;
    StartLateGame(data);
    data.gameData.upgradeMode = UpgradeModeMax;
    data.gold = std::numeric_limits<double>::max();
    for ([[maybe_unused]] auto run : state) {
        for (int slot = 0; slot < kSlotCount; ++slot)
            data.RefreshHeroMaxPreview(slot);
    }
    state.counters["target level"] = data.heroData.front().targetLevel;
}
BENCHMARK(DataMaxRefresh)->Unit(benchmark::kMillisecond);

void DataDamagePerSecond(benchmark::State& state) {
    const DiskPlatform platform;
    UserData data;
    StartLateGame(data);
    for ([[maybe_unused]] auto run : state)
        benchmark::DoNotOptimize(data.GetDPS());
}
BENCHMARK(DataDamagePerSecond)->Unit(benchmark::kMicrosecond);

void DataSave(benchmark::State& state) {
    const DiskPlatform platform;
    UserData data;
    data.Init();
    for ([[maybe_unused]] auto run : state)
        data.Save();
}
BENCHMARK(DataSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

void DataSaveBare(benchmark::State& state) {
    const DiskPlatform platform;
    const std::filesystem::path draft = platform.disk.FullPath("draft");
    const std::filesystem::path kept = platform.disk.FullPath("kept");
    const SaveImage image = EncodeProgress({});
    for ([[maybe_unused]] auto run : state) {
        const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
        benchmark::DoNotOptimize(write(file, image.data(), image.size()));
        close(file);
        std::filesystem::rename(draft, kept);
    }
}
BENCHMARK(DataSaveBare)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
