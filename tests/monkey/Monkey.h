#pragma once

#include <cstdint>
#include <iosfwd>
#include <iterator>
#include <set>
#include <vector>

#include "engine/Random.h"
#include "rig/BattleRig.h"

// A player without sense, on a device without mercy. The same seed on the same game does the same things.
// Whatever it finds, it throws as a BrokenInvariant.
class Monkey {
public:
    Monkey(BattleRig& playOn, std::uint32_t seed) : rig(playOn), dice(seed) {}

    void Burst(int actions);
    // Behaves, and requires that this leads back to a battle with working tabs and an enemy that can be hurt.
    void Recover();

    // When set, every action is written here before it is taken.
    std::ostream* log = nullptr;
    bool mayRestart = true;

    std::int64_t frames = 0;
    int restarts = 0;
    std::set<PopupId> popupsSeen;

private:
    struct Action {
        const char* name;
        int weight;
        void (Monkey::*take)();
    };
    static const Action kActions[];

    // Monkey.cpp.
    void TapButton();
    void TapRow();
    void TapAnywhere();
    void TapField();
    void Drag();
    void ScrollList();
    void StrayTouch();
    void Back() { rig.game->Back(); }
    void Wait();
    void WeakenEnemy();
    void JumpClock();
    void ApproachTickWrap();
    void AnswerOddly();
    void AnswerHonestly();
    void VisitBackground();
    void Restart();

    void TapOneOf(const std::vector<const CButton*>& buttons);
    engine::Point AnyPoint();
    void Frames(int count);
    // Null until the battle has loaded, and once it is being left.
    PlayTank* Battle();
    int Roll(int sides) { return dice.Next() % sides; }
    const auto& OneOf(const auto& choices) { return choices[Roll(std::ssize(choices))]; }

    // Recovery.cpp.
    bool Calm();
    void Insist(const char* otherwise, const std::function<bool()>& done,
                const std::function<void()>& attempt);

    BattleRig& rig;
    engine::Random48 dice;
    int checkedWrites = -1;
};
