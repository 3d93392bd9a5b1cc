// The way back to the battle, as a player would take it who has come to their senses.
#include <ostream>

#include "monkey/Invariants.h"
#include "monkey/Monkey.h"

namespace {

// Enough for the opening, or for a promotion with all of its toasts.
constexpr int kPatienceFrames = 1500;

}  // namespace

void Monkey::Recover() {
    if (log) *log << "frame " << frames << ": recover\n";
    AnswerHonestly();
    if (rig.game->Ended()) Restart();

    for (int index = 0; index < kTabCount; ++index) {
        const auto shown = [&] { return rig.battle().gamePause.Shows(Nth(MenuTab::Hq, index)); };
        Insist("a tab does not open", shown, [&] { rig.Tap(Nth(MainButton::HqTab, index)); });
    }
    Insist(
        "the panel does not close", [this] { return !rig.battle().gamePause.open; }, [this] { Back(); });

    const auto lives = [this] {
        return rig.data().curHP > 0 && rig.battle().gameStatus == GameStatus::Battle;
    };
    const auto down = [this] { return rig.battle().gameStatus == GameStatus::EnemyDown; };
    Insist("no enemy comes", lives, [] {});
    Insist("the enemy cannot be destroyed", down, [this] {
        WeakenEnemy();
        rig.TapField();
    });
    Insist("no enemy follows", lives, [] {});
}

// True when nothing stands between the player and the battle. Otherwise does something about that.
bool Monkey::Calm() {
    const PlayTank* battle = Battle();
    if (rig.game->ShowsCard() || (battle && battle->popup.IsOpen())) {
        // The ending leaves by itself, and every key starts its fade again.
        if (rig.game->ShowsCard() || battle->popup.popupId != PopupId::Ending) Back();
        return false;
    }
    if (!rig.game->GetBattle()) rig.game->Tap({});  // Turns the pages of the opening.
    return battle && !battle->IsMoving();
}

// The battle goes on meanwhile, so a popup may get in the way of any attempt.
void Monkey::Insist(const char* otherwise, const std::function<bool()>& done,
                    const std::function<void()>& attempt) {
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        if (Calm()) {
            if (done()) return;
            attempt();
        }
        Frames(1);
    }
    Require(Calm(), "the battle does not come back");
    throw BrokenInvariant(otherwise);
}
