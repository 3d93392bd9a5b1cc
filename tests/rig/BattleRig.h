#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "battle/PlayTank.h"
#include "headless/MemoryFiles.h"
#include "replay/HeadlessGame.h"
#include "support/RecordingAudio.h"

// The real game on the real package, with its progress in memory, for tests and benchmarks to play.
class BattleRig {
public:
    using Preparation = std::function<void(UserData&)>;

    BattleRig();

    // Starts from a progress file that `prepare` has had its way with: that of a player who is through the
    // tutorial, has taken today's reward and was here a moment ago. Returns on the battle's first frame.
    void Start(const Preparation& prepare = {});
    // The very first start, up to the tutorial.
    void StartNewGame();
    // Kills the game, and starts it again so much later.
    void Restart(std::int64_t laterMs = 0);

    PlayTank& battle() { return *game->GetBattle(); }
    UserData& data() { return game->GetUserData(); }
    GameData& progress() { return data().gameData; }

    void Frames(int count) { game->Frames(count); }
    // Lets the time pass in one frame.
    void Skip(std::int64_t ms);
    // False when it has not come true within so many frames.
    bool RunUntil(const std::function<bool()>& done, int frames = 600);
    // Until no panel, list or popup moves.
    void Settle();

    void Tap(const CButton& button) { game->Tap(button.pos); }
    void Tap(MainButton button) { Tap(battle().MainButtons[button]); }
    void Tap(PopupButton button) { Tap(battle().PopupButtons[button]); }
    void TapField() { game->Tap(battle().at.Centre(0, -150)); }
    // Puts the finger down and moves it, a frame for each step; it stays down.
    void Drag(engine::Point from, engine::Point to, int steps = 6);
    void OpenTab(MenuTab tab);

    // Leaves the enemy next to nothing, and taps until it is down.
    void DestroyEnemy();
    // The same, and then on to whatever comes next.
    void WinWave();
    // Lets the airship come, taps its box and waits until that has landed.
    void CatchBox();

    // The first sprite of the last frame whose path holds the name.
    const engine::Sprite* FindSprite(std::string_view name) const;
    bool ShowsMessage(StringId id);
    bool Played(std::string_view sound) const;

    // Set these before starting.
    headless::GameOptions options;
    headless::MemoryFiles files;
    RecordingAudio audio;
    std::optional<headless::HeadlessGame> game;

private:
    void RunToBattle();
};

// Preparations.
void SetGold(UserData& data, double gold);
void SetStage(UserData& data, int stage);
void SetBossFight(UserData& data);
// Puts the tank with this passive into its slot.
void SetTank(UserData& data, TankPassive id, int level = 1);
// Every HQ unit, skill and tank bought, at a stage that has unlocked them all.
void SetLateGame(UserData& data, int level = 100, int stage = 1000);
