/*
 * Turns the bot's wishes into touches and lets the game run on between them, calling the owner
 * back after each frame it runs itself. Work on tabs and rows first waits for movement to end,
 * since positions are read from the screen as it stands, and stops when a popup opens.
 */
#include "bot/Hand.h"

#include <algorithm>
#include <cmath>

namespace bot {
namespace {

// 30 / 5 = 6 frames.
constexpr int kFramesPerTap = 30 / kTapsPerSecond;
// A drag runs from one visible row to another, so it can't span more.
constexpr int kLongestDragRows = kVisibleRows - 1;

// How many rows the list must move up to bring this one into view.
int RowsOutOfView(const PlayTank& battle, int position) {
    const float rowHeight = kRowSize.height * battle.at.scale;
    // Rounding down matters above the list: half a row too high must give -1, not 0. With five
    // visible rows, a row shown at 7 yields 3, one at -2 yields -2.
    const int shownAt =
        static_cast<int>(std::floor((battle.menuRows[position].y - battle.list.listUpper) / rowHeight));
    return shownAt - std::clamp(shownAt, 0, kVisibleRows - 1);
}

}  // namespace

void Hand::Frame() {
    game.Frames(1);
    afterFrame();
}

void Hand::Rest() {
    for (int frame = 0; frame < kFramesPerTap; ++frame) {
        Frame();
    }
}

void Hand::Tap(engine::Point point) {
    game.Tap(point);
    Rest();
}

bool Hand::Settle() {
    while (Battle().IsMoving() && !Battle().popup.IsOpen()) {
        Frame();
    }
    return !Battle().popup.IsOpen();
}

bool Hand::OpenTab(MenuTab tab) {
    if (Settle() && !Battle().gamePause.Shows(tab)) Tap(Nth(MainButton::HqTab, TabIndex(tab)));
    return Settle();
}

bool Hand::SetMultiplier(UpgradeMode mode) {
    while (Settle()) {
        if (game.GetUserData().gameData.upgradeMode == mode) return true;
        Tap(MainButton::Multiplier);
    }
    return false;
}

bool Hand::TapRow(int position) {
    while (Settle()) {
        // Measured again after each drag, so a distant row is reached in several.
        if (const int rows = RowsOutOfView(Battle(), position); rows != 0) {
            DragList(std::clamp(rows, -kLongestDragRows, kLongestDragRows));
            continue;
        }
        const MenuRow& row = Battle().menuRows[position];
        if (row.state != RowStateReady) return false;
        Tap(row.action.pos);
        return true;
    }
    return false;
}

// The finger stays down until the list has caught up with it, so that nothing is flung.
void Hand::DragList(int rows) {
    const PlayTank& battle = Battle();
    const auto onRow = [&](int shownAt) {
        return battle.at.Top(0, kRowSize.height * (shownAt + 0.5F)) + engine::Point{0, battle.list.listUpper};
    };
    // To move the list up by 3 of five visible rows, the finger takes row 4 to row 1; to move it
    // down, it starts at the top.
    const int grabbed = rows > 0 ? kVisibleRows - 1 : 0;
    const engine::Point to = onRow(grabbed - rows);
    game.Touch(engine::TouchEvent::Began, onRow(grabbed));
    // The game hears of each move one event late.
    game.Touch(engine::TouchEvent::Moved, to);
    game.Touch(engine::TouchEvent::Moved, to);
    Rest();
    Rest();
    game.Touch(engine::TouchEvent::Ended, to);
}

}  // namespace bot
