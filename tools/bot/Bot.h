#pragma once

#include <cstdint>

#include "bot/Appraisal.h"
#include "bot/Hand.h"
#include "bot/Logbook.h"

namespace bot {

enum class Style {
    Tapping,
    Idle,  // Leaves the fighting to the tanks as soon as he has one, but still shops and calls the bosses.
};

// A sensible player. He looks at the game's state to decide, and acts through his Hand alone. He watches no
// videos and spends no gems.
class Bot {
public:
    explicit Bot(headless::HeadlessGame& played, Style chosen = Style::Tapping);

    // Plays from wherever the game is until the ending is over, or for about so long.
    void Play(std::int64_t limitMs);

    Logbook log;

private:
    PlayTank& Battle() { return *game.GetBattle(); }
    const UserData& Data() { return game.GetUserData(); }
    int TapsPerSecond();

    void ReachBattle();
    void Act();
    // Each of these is true when it has found something to do.
    bool AnswerPopup();
    bool CatchBox();
    bool Research();
    bool Promote();
    bool Shop();
    bool UseFoundItem();
    bool ClaimAchievement();
    bool ClosePanel();
    bool UseSkill();
    bool CallBoss();

    bool IsStuck();
    bool Buy(const Appraisal::Plan& plan, MenuTab tab);
    bool TapRow(MenuTab tab, int position);

    headless::HeadlessGame& game;
    Style style;
    Hand hand;
    std::optional<std::int64_t> startMs;
    std::int64_t nextBossCallMs = 0;
};

}  // namespace bot
