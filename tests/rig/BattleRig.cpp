/*
 * Brings a headless game into a known state and then plays it by frames and taps. Start writes a
 * prepared save and relaunches from it, so a test sees its progress as the game loads it. Starts
 * and restarts end in RunToBattle, since battle() dereferences a pointer that is null until then.
 * The waiting helpers rest on RunUntil, and the free functions edit the data that Start hands to
 * its preparation.
 */
#include "rig/BattleRig.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

BattleRig::BattleRig() {
    files.packageDir = TANK_PACKAGE_DIR;
    options.audio = &audio;
}

void BattleRig::Start(const Preparation& prepare) {
    game.reset();
    files.written.clear();
    game.emplace(files, options);
    // These defaults come before the preparation, so that it can override them.
    progress().tutorialDone = progress().rewardTaken = true;
    progress().rewardTick = progress().lastEnemyTick = MultiTimer::GetNowMs();
    if (prepare) prepare(data());
    // Restart kills the game, so the prepared data has to be in the files by now.
    data().Save();
    Restart();
}

void BattleRig::StartNewGame() {
    game.emplace(files, options);
    RunToBattle();
}

void BattleRig::Restart(std::int64_t laterMs) {
    game->Kill();
    game->Sleep(laterMs);
    game->Launch();
    RunToBattle();
}

void BattleRig::RunToBattle() {
    // GetBattle is tested first because battle() must not be called while it is null.
    if (!RunUntil([this] { return game->GetBattle() && !battle().loading; })) {
        throw std::runtime_error("the battle does not start");
    }
    Frames(1);
}

void BattleRig::Skip(std::int64_t ms) {
    game->Sleep(ms);
    Frames(1);
}

bool BattleRig::RunUntil(const std::function<bool()>& done, int frames) {
    // The condition is asked before each frame and once more at the end, so one met by the last
    // frame still counts. It is also asked again after coming true, so it must bear a repeated
    // call.
    for (; frames > 0 && !done(); --frames) {
        Frames(1);
    }
    return done();
}

void BattleRig::Settle() {
    RunUntil([this] { return !battle().IsMoving(); });
}

void BattleRig::Drag(engine::Point from, engine::Point to, int steps) {
    game->Touch(engine::TouchEvent::Began, from);
    // The game hears of each move one event late.
    for (int step = 1; step <= steps + 1; ++step) {
        // The extra round repeats the end point: with 6 steps the fractions run from 1/6 to 6/6,
        // then 6/6 again. The 1.0F keeps the division out of integers, and steps must be at least
        // 1.
        game->Touch(engine::TouchEvent::Moved, from + (to - from) * (1.0F * std::min(step, steps) / steps));
        Frames(1);
    }
}

void BattleRig::OpenTab(MenuTab tab) {
    Tap(Nth(MainButton::HqTab, TabIndex(tab)));
    Frames(1);
    Settle();
}

void BattleRig::DestroyEnemy() {
    // This is the smallest positive normal double, not a negative number: the enemy is still
    // alive, and a tap has to finish it.
    data().curHP = std::numeric_limits<double>::min();
    RunUntil([this] {
        if (data().curHP > 0) TapField();
        return data().curHP == 0;
    });
}

void BattleRig::WinWave() {
    DestroyEnemy();
    RunUntil([this] { return battle().gameStatus == GameStatus::Battle; });
}

void BattleRig::CatchBox() {
    battle().StartTimer(TimerId::Airship, 0);
    Frames(100);
    Tap(MainButton::SupplyBox);
    RunUntil([this] { return !battle().supply.boxFalling; });
}

const engine::Sprite* BattleRig::FindSprite(std::string_view name) const {
    for (const engine::Sprite& sprite : game->LastFrame().sprites) {
        // Sprites can lack a texture, hence the check. The match is on part of the path, so a
        // short name may hit a longer one first.
        if (sprite.texture && sprite.texture->name.find(name) != std::string::npos) return &sprite;
    }
    return nullptr;
}

bool BattleRig::ShowsMessage(StringId id) {
    return std::ranges::any_of(battle().messages, [id](const InstantMessage& message) {
        return message.on && message.stringId == id;
    });
}

bool BattleRig::Played(std::string_view sound) const {
    return std::ranges::any_of(
        audio.effects, [sound](const std::string& path) { return path.find(sound) != std::string::npos; });
}

void SetGold(UserData& data, double gold) {
    data.gold = gold;
    data.setSaveGold(gold);
}

void SetStage(UserData& data, int stage) {
    data.gameData.stage = stage;
    // Stages count from 1 and chapters from 0: stages 1 to kStagesPerChapter give chapter 0, the
    // next one gives 1, and after the last chapter it wraps to 0.
    data.gameData.chapter = (stage - 1) / kStagesPerChapter % kChapterCount;
}

void SetBossFight(UserData& data) {
    data.gameData.wave = kBossWave;
    data.gameData.bossState = BossStateFight;
}

void SetTank(UserData& data, TankPassive id, int level) {
    // The passive must be in the table. Its row also gives the slot, as each run of kTanksPerSlot
    // rows shares one.
    const auto row = std::ranges::find(data.heroReadData, id, &HeroReadData::id) - data.heroReadData.begin();
    HeroData& slot = data.heroData[row / kTanksPerSlot];
    slot.tankRow = static_cast<int>(row);
    slot.level = level;
}

void SetLateGame(UserData& data, int level, int stage) {
    SetStage(data, stage);
    for (int unit = 0; unit < kHqCount; ++unit) {
        data.hqData[unit].level = level;
    }
    for (int skill = 0; skill < kSkillCount; ++skill) {
        data.skillData[skill].level = std::min(level, kMaxSkillLevel / 2);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        data.heroData[slot].level = level;
        data.TankOf(slot).collected = true;
    }
}
