/*
 * Compares the game with what was last noted and keeps the moment at which each milestone first
 * shows. Observe updates the time and then the stage before it looks at purchases and milestones,
 * so their moments carry the current values.
 */
#include "bot/Logbook.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace bot {

void Logbook::Observe(const PlayTank& battle, std::int64_t playedMs) {
    const UserData& data = *battle.userData;
    now.ms = playedMs;
    if (data.gameData.stage != now.stage) ObserveStage(data);
    ObservePurchases(data);
    if (!tapsToFirstKill && battle.gameStatus == GameStatus::EnemyDown) {
        tapsToFirstKill = data.achieveData[AchieveHqAttack].progress;
        Say("first kill, after " + std::to_string(*tapsToFirstKill) + " taps");
    }
    Note(firstUpgrade, data.hqData[HqMachineGuns].level > 1, "first upgrade");
    Note(promotionOpen, now.stage >= kPromotionStage, "promotion is open");
    Note(ending, battle.popup.popupId == PopupId::Ending, "the ending");
}

void Logbook::ObserveStage(const UserData& data) {
    const GameData& game = data.gameData;
    // The stage falling back to 1 marks a promotion. The old stage is still in now, so the entry
    // holds the stage that was left; at the very start it is 0, and nothing is recorded.
    if (game.stage == 1 && now.stage > 1) {
        promotions.push_back(now);
        Say("promotion " + std::to_string(game.promotions) + ": " + std::to_string(game.medals) +
            " medals, " + std::to_string(data.ResearchedLabCount()) + " labs, " + std::to_string(game.gems) +
            " gems");
    }
    now.stage = game.stage;
    bestStage = std::max(bestStage, now.stage);
    arrivals.push_back(now);
}

// Every game starts with the machine guns.
void Logbook::ObservePurchases(const UserData& data) {
    for (const Item item : std::span(kItems).subspan(1)) {
        // A first purchase, once noted, is not overwritten.
        if (firstPurchases[item.index] || item.In(data).level == 0) continue;
        firstPurchases[item.index] = {now, item.UnlockStage(data)};
        Say(item.Name() + " bought, open since stage " + std::to_string(item.UnlockStage(data)));
    }
}

void Logbook::Note(std::optional<Moment>& milestone, bool reached, std::string_view text) {
    // Called each frame, but just the first time counts.
    if (milestone || !reached) return;
    milestone = now;
    Say(text);
}

void Logbook::Say(std::string_view text) const {
    if (!commentary) return;
    *commentary << std::setw(9) << TimeText(now.ms) << "  stage " << std::setw(4) << now.stage << "  " << text
                << std::endl;
}

void Logbook::WriteSeries(std::ostream& out) const {
    out << "seconds,stage\n";
    for (const Moment& arrival : arrivals) {
        out << arrival.ms / kSecondMs << ',' << arrival.stage << '\n';
    }
}

std::string TimeText(std::int64_t ms) {
    std::ostringstream text;
    // 3,909,000 ms gives 1 hour, 309,000 ms left over give 05 and 9,000 ms give 09. The fill
    // character lasts, while the width must be set for each field.
    text << ms / kHourMs << std::setfill('0') << ':' << std::setw(2) << ms % kHourMs / kMinuteMs << ':'
         << std::setw(2) << ms % kMinuteMs / kSecondMs;
    return text.str();
}

}  // namespace bot
