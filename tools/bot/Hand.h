#pragma once

#include <functional>

#include "battle/PlayTank.h"
#include "replay/HeadlessGame.h"

namespace bot {

inline constexpr int kTapsPerSecond = 5;

// One finger on the screen, and the only way in which the bot acts on the game. Everything that it does takes
// as long as it would take a player, and the game runs meanwhile. What answers false was cut short by a
// popup.
class Hand {
public:
    Hand(headless::HeadlessGame& played, std::function<void()> onFrame)
        : game(played), afterFrame(std::move(onFrame)) {}

    // Lets the time of one tap pass.
    void Rest();
    void Tap(engine::Point point);
    void Tap(MainButton button) { Tap(Battle().MainButtons[button].pos); }
    void Tap(PopupButton button) { Tap(Battle().PopupButtons[button].pos); }
    void TapField() { Tap(Battle().at.Centre(0, -150)); }

    bool OpenTab(MenuTab tab);
    // These two work on the open tab. The row is scrolled into reach, and its button tapped if that is lit.
    bool SetMultiplier(UpgradeMode mode);
    bool TapRow(int position);

private:
    PlayTank& Battle() { return *game.GetBattle(); }
    void Frame();
    bool Settle();
    void DragList(int rows);

    headless::HeadlessGame& game;
    std::function<void()> afterFrame;
};

}  // namespace bot
