/*
 * Plays the game by weighted chance: Burst draws an action, takes it, checks the saved file and
 * lets a few frames pass, each followed by CheckFrame. The choices here come from one dice through
 * Roll and OneOf, so an added, removed or reordered draw changes everything that a known seed does
 * afterwards. A touch or a frame can end the battle, so actions ask Battle() again instead of
 * trusting an earlier answer. Where an action finds nothing to work on, it may fall back on a
 * plainer one, from TapRow to TapButton to TapAnywhere.
 */
#include "monkey/Monkey.h"

#include <limits>
#include <ostream>

#include "monkey/Invariants.h"

namespace {

using engine::TouchEvent;

constexpr TouchEvent kTouchEvents[] = {TouchEvent::Began, TouchEvent::Moved, TouchEvent::Ended,
                                       TouchEvent::Cancelled};

// A millisecond tick of 32 bits starts again after 2^32 ms, about 49.7 days, and changes its sign
// halfway.
constexpr std::int64_t kTickWrap = std::int64_t{1} << 32;
// A jump is anything up to one of these. The longest pass the tick's sign and its wrap.
constexpr std::int64_t kJumpsMs[] = {500, 5'000, 40'000, 40'000, 600'000, 3 * kDayMs, 2 * kTickWrap};

// Every status that a host knows, the lengths around that of the progress, and nonsense.
constexpr const char* kStatusMethods[] = {"isSignedIn",       "incrementAchievement", "getStateSave",
                                          "getAdVideoStatus", "getViewVideoStatus",   "getLoadDataLength"};
constexpr int kStatuses[] = {
    -1, 0, 1, 2, 3, 4, 5, 1612, 1613, 1614, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr const char* kTextMethods[] = {"getImageTextLength", "getImageTextWidth", "getImageTextHeight"};
constexpr int kTextSizes[] = {-1, 0, 1, 30, 100'000};

// The list points into the game's own buttons, so it must be used up before the game moves on.
void AddLive(std::vector<const CButton*>& live, const auto& buttons) {
    for (const CButton& button : buttons) {
        if (button.enabled) live.push_back(&button);
    }
}

}  // namespace

const Monkey::Action Monkey::kActions[] = {
    {"tap a button", 400, &Monkey::TapButton},
    {"tap a row", 500, &Monkey::TapRow},
    {"tap anywhere", 200, &Monkey::TapAnywhere},
    {"tap the field", 150, &Monkey::TapField},
    {"drag", 120, &Monkey::Drag},
    {"scroll the list and tap a row", 250, &Monkey::ScrollList},
    {"stray touch", 60, &Monkey::StrayTouch},
    {"back", 60, &Monkey::Back},
    {"wait", 40, &Monkey::Wait},
    {"weaken the enemy", 250, &Monkey::WeakenEnemy},
    {"jump the clock", 40, &Monkey::JumpClock},
    {"approach the tick's wrap", 4, &Monkey::ApproachTickWrap},
    {"answer oddly", 15, &Monkey::AnswerOddly},
    {"answer honestly", 6, &Monkey::AnswerHonestly},
    {"visit the background", 6, &Monkey::VisitBackground},
    {"restart", 1, &Monkey::Restart},
};

void Monkey::Burst(int actions) {
    std::vector<const Action*> lots;
    for (const Action& action : kActions) {
        // Each action is entered as often as its weight says, so an even draw is weighted: the
        // weights add up to 2102, and "tap a row" comes up in 500 of 2102 draws.
        lots.insert(lots.end(), action.weight, &action);
    }
    for (; actions > 0 && !rig.game->Ended(); --actions) {
        const Action& action = *OneOf(lots);
        if (log) {
            const PlayTank* battle = Battle();
            *log << "frame " << frames << ", stage " << rig.progress().stage << ", popup "
                 << (battle ? Index(battle->popup.popupId) : -1) << ": " << action.name << '\n';
        }
        (this->*action.take)();
        // Checked before any frame runs, so a purchase has to be saved within the touch that made
        // it.
        if (Battle()) CheckProgressFile(rig);
        // Often none, so that several things happen within one frame.
        Frames(Roll(4));
    }
}

void Monkey::TapButton() {
    const PlayTank* battle = Battle();
    if (!battle) return TapAnywhere();
    std::vector<const CButton*> live;
    AddLive(live, battle->PopupButtons);
    if (battle->popup.popupId == PopupId::TankBook) AddLive(live, battle->BookButtons);
    // The main buttons count only when the popup has nothing to offer.
    if (live.empty()) AddLive(live, battle->MainButtons);
    // Quitting is one of three buttons on a popup that every back key opens.
    if (battle->popup.popupId == PopupId::Exit && (!mayRestart || Roll(8) > 0)) {
        // Found by address, since the list holds pointers to these same buttons. If this empties
        // it, TapOneOf does nothing.
        std::erase(live, &battle->PopupButtons[PopupButton::DialogLeft]);
    }
    // Promoting is one of ten, on a popup that is hard to find.
    if (battle->popup.popupId == PopupId::Promotion && Roll(2) == 0) {
        live = {&battle->PopupButtons[PopupButton::PromotionConfirm]};
    }
    TapOneOf(live);
}

void Monkey::TapRow() {
    const PlayTank* battle = Battle();
    if (!battle || battle->popup.IsOpen() || battle->menuRows.empty()) return TapButton();
    std::vector<const CButton*> live;
    for (const MenuRow& row : battle->menuRows) {
        // Rows scrolled above the panel or below the screen are left out, as a tap at their place
        // would miss them.
        if (row.y < battle->panel.panelTop || row.y > battle->at.screenH) continue;
        live.push_back(Roll(5) == 0 ? &row.icon : &row.action);
    }
    TapOneOf(live);
}

void Monkey::TapOneOf(const std::vector<const CButton*>& buttons) {
    if (buttons.empty()) return;
    // The point is copied before the first tap, so that a second does not depend on the button
    // still being there.
    const engine::Point point = OneOf(buttons)->pos;
    for (int taps = Roll(8) == 0 ? 2 : 1; taps > 0; --taps) {
        rig.game->Tap(point);
    }
}

void Monkey::TapAnywhere() {
    rig.game->Tap(AnyPoint());
}

void Monkey::TapField() {
    // Roll(12) gives 0 to 11 and the loop still runs at 0, so there are 1 to 12 taps.
    for (int taps = Roll(12); taps >= 0 && Battle() && !Battle()->popup.IsOpen(); --taps) {
        rig.TapField();
        Frames(Roll(2));
    }
}

// Most drags end as they should. The others are cancelled, or the finger stays down.
void Monkey::Drag() {
    engine::Point point = AnyPoint();
    // A fifth of the way: five moves reach the second point, and the longest drag of ten goes as
    // far again beyond it.
    const engine::Point step = (AnyPoint() - point) * 0.2F;
    rig.game->Touch(TouchEvent::Began, point);
    for (int moves = Roll(10); moves >= 0; --moves) {
        point = point + step;
        rig.game->Touch(TouchEvent::Moved, point);
        Frames(Roll(2));
    }
    // Half end properly at once, and the rest draw from four events, so 5 in 8 end with Ended, 1
    // in 8 is cancelled and 2 in 8 leave the finger down.
    rig.game->Touch(Roll(2) == 0 ? TouchEvent::Ended : OneOf(kTouchEvents), point);
}

// Mostly towards its end, since every tab opens at the top.
void Monkey::ScrollList() {
    if (!Battle() || Battle()->popup.IsOpen() || !Battle()->gamePause.open) return;
    // A copy, because the touches below may end the battle that owns the layout.
    const Layout at = Battle()->at;
    const engine::Point from = at.Bottom(0, -500);
    // The shift runs from -900 to 199, so about nine in eleven drags go upwards.
    const engine::Point to = from + at.Offset(0, Roll(1100) - 900.0F);
    rig.game->Touch(TouchEvent::Began, from);
    for (const engine::Point point : {from, (from + to) * 0.5F, to, to}) {
        rig.game->Touch(TouchEvent::Moved, point);
    }
    rig.game->Touch(TouchEvent::Ended, to);
    Frames(Roll(20));
    TapRow();
}

void Monkey::StrayTouch() {
    const TouchEvent event = OneOf(kTouchEvents);
    rig.game->Touch(event, AnyPoint());
}

void Monkey::Wait() {
    Frames(Roll(60));
}

// No monkey would earn the chapter cards and the ending.
void Monkey::WeakenEnemy() {
    // The smallest normal double above 0 leaves the enemy alive, so that its death still comes
    // from a hit and goes through the game's own rules. An enemy already at 0 is not revived.
    if (Battle() && rig.data().curHP > 0) rig.data().curHP = std::numeric_limits<double>::min();
}

void Monkey::JumpClock() {
    constexpr int kSteps = 1000;
    const std::int64_t longest = OneOf(kJumpsMs);
    // Multiplied before it is divided, or the fraction would always be 0: 500 * 333 / 1000 gives
    // 166 ms.
    const std::int64_t ms = longest * Roll(kSteps) / kSteps;
    rig.game->Sleep(Roll(3) == 0 ? -ms : ms);
}

// To just before the tick wraps or changes its sign, with whatever timers are running.
void Monkey::ApproachTickWrap() {
    constexpr std::int64_t kHalf = kTickWrap / 2;
    // Sleeps to the next multiple of 2^31 ms, less a random part of three seconds. If that
    // multiple is already closer than the part, the clock goes back a little.
    rig.game->Sleep(kHalf - rig.game->NowMs() % kHalf - Roll(3 * kSecondMs));
}

void Monkey::AnswerOddly() {
    const bool aboutText = Roll(4) == 0;
    const char* method = aboutText ? OneOf(kTextMethods) : OneOf(kStatusMethods);
    rig.game->Answer(method, aboutText ? OneOf(kTextSizes) : OneOf(kStatuses));
}

void Monkey::AnswerHonestly() {
    // It is not remembered which methods were given odd answers, so all of them are reset.
    for (const char* method : kStatusMethods) {
        rig.game->Answer(method, std::nullopt);
    }
    for (const char* method : kTextMethods) {
        rig.game->Answer(method, std::nullopt);
    }
}

void Monkey::VisitBackground() {
    rig.game->GetApplication().OnEnterBackground();
    // The clock moves while the game is away, so it may return after weeks or before it left.
    JumpClock();
    rig.game->GetApplication().OnEnterForeground();
}

void Monkey::Restart() {
    // Even where restarts are forbidden, a game that has ended is started again.
    if (!mayRestart && !rig.game->Ended()) return;
    Roll(2) == 0 ? rig.game->Kill() : rig.game->Close();
    JumpClock();
    rig.game->Launch();
    ++restarts;
}

// A finger can slide a little way off the window.
engine::Point Monkey::AnyPoint() {
    constexpr int kMargin = 40;
    const auto along = [this](float side) {
        // For a side of 480 this gives -40 to 519.
        return static_cast<float>(Roll(static_cast<int>(side) + 2 * kMargin) - kMargin);
    };
    return {along(rig.options.windowSize.width), along(rig.options.windowSize.height)};
}

void Monkey::Frames(int count) {
    for (; count > 0 && !rig.game->Ended(); --count) {
        rig.Frames(1);
        ++frames;
        CheckFrame(rig);
        if (!Battle()) continue;
        // The count starts at -1, so the first frame in a battle is checked as well. Writes made
        // while there is no battle stay uncounted until there is one again.
        if (std::exchange(checkedWrites, rig.files.writeCount) != rig.files.writeCount)
            CheckProgressFile(rig);
        if (Battle()->popup.IsOpen()) popupsSeen.insert(Battle()->popup.popupId);
    }
}

PlayTank* Monkey::Battle() {
    PlayTank* battle = rig.game->GetBattle();
    return battle && !battle->loading && !battle->IsLeaving() ? battle : nullptr;
}
