/*
 * Sets up a battle under heavy load and times its frames. The constructor applies
 * SetHeaviestBattle and then the caller's own changes, with pictures on and sound and call
 * recording off. Feed acts before each frame so that the fight never dies down. MeasureFrames
 * loads the remaining particle systems and plays the warm-up frames before it starts to time.
 */
#include "BattleScene.h"

#include <chrono>

#include "Gauges.h"
#include "app/State.h"
#include "heap/Heap.h"

namespace {

constexpr int kFramesPerKill = 30;
// A hundred seconds: every effect has started, and the lists have their full length.
constexpr int kWarmUpFrames = 3000;

}  // namespace

void SetHeaviestBattle(UserData& data) {
    SetLateGame(data);
    GameData& saved = data.gameData;
    saved.crossFireOn = saved.hqAutoOn = true;
    saved.crossFireRow = ShopRowCrossFire12Hours;
    saved.hqAutoRow = ShopRowHqAuto12Hours;
    saved.crossFireTick = saved.hqAutoTick = MultiTimer::GetNowMs();
    saved.bossState = BossStateFailed;
    saved.lastBossSlot = kFirstBossSlot;
}

BattleScene::BattleScene(const Preparation& prepare) {
    options.pictures = true;
    options.audio = nullptr;
    options.recordCalls = false;
    Start([&prepare](UserData& data) {
        SetHeaviestBattle(data);
        if (prepare) prepare(data);
    });
}

void BattleScene::Feed() {
    // Counting starts at 1, so the first tap comes in frame 3. In frame 30 the enemy drops to 1 HP
    // just before the tap.
    ++frame;
    if (data().skillData[SkillGoldRush].state != SkillStateInUse) battle().GiftSkill(SkillGoldRush);
    // An enemy already at 0 is left alone, since writing 1 would give it life again.
    if (frame % kFramesPerKill == 0 && data().curHP > 0) data().curHP = 1;
    if (frame % kFramesPerTap == 0) TapField();
}

void BattleScene::MeasureFrames(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> microseconds;
    std::size_t quietAllocations = 0;
    // A particle system is read from the package at its first start, which for some is many minutes away.
    for (int slot = 0; slot < kParticleSlotCount; ++slot) {
        ParticleEffect& particles = battle().particles;
        if (particles.particleSlots[slot].system) continue;
        particles.loadPaticle(ParticleId{slot}, {}, ParticleEffect::kKeepCount, 1);
        particles.stopPaticle(ParticleId{slot});
    }
    for (int warmUp = 0; warmUp < kWarmUpFrames; ++warmUp) {
        Feed();
        Frames(1);
    }
    for (auto _ : state) {
        Feed();
        // Feeding, sleeping and the first readings come before the clock starts, so only
        // Main_Thread is timed.
        game->Sleep(33);
        const int writes = files.writeCount;
        const int texts = game->LastFrame().decodeCount;
        const std::size_t allocations = HeapAllocations();
        const auto start = Clock::now();
        game->GetState().Main_Thread();
        const std::chrono::duration<double> took = Clock::now() - start;
        // The sum takes in only frames in which neither count moved. It is a total over the run,
        // not an average.
        if (files.writeCount == writes && game->LastFrame().decodeCount == texts) {
            quietAllocations += HeapAllocations() - allocations;
        }
        state.SetIterationTime(took.count());
        // This list may allocate as it grows, so it is extended only after the heap count has been
        // read.
        microseconds.push_back(took.count() * 1e6);
    }
    // Percentile reorders the list but keeps its values, so it can be called again. Of 18,000
    // values, 0.99 picks index 17,819 in sorted order.
    state.counters["median_us"] = Percentile(microseconds, 0.5);
    state.counters["p99_us"] = Percentile(microseconds, 0.99);
    state.counters["quiet_allocations"] = static_cast<double>(quietAllocations);
}
