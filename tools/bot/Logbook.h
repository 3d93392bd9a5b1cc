#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/PlayTank.h"
#include "bot/Item.h"

namespace bot {

// A point in the course of a game. Times are milliseconds of play since the tutorial.
struct Moment {
    std::int64_t ms = 0;
    int stage = 0;
};

// Watches the game, and notes when each milestone is reached.
class Logbook {
public:
    struct FirstPurchase {
        Moment moment;
        int unlockStage = 0;
    };

    // Once a frame.
    void Observe(const PlayTank& battle, std::int64_t playedMs);
    // One line of seconds and stage for each stage reached.
    void WriteSeries(std::ostream& out) const;

    // Where milestones are printed as they come; may be null.
    std::ostream* commentary = nullptr;

    Moment now;
    int bestStage = 0;
    std::optional<int> tapsToFirstKill;
    std::optional<Moment> firstUpgrade;
    std::optional<Moment> promotionOpen;
    std::optional<Moment> ending;
    PerItem<std::optional<FirstPurchase>> firstPurchases{};
    std::vector<Moment> promotions;
    std::vector<Moment> arrivals;

private:
    void ObservePurchases(const UserData& data);
    void ObserveStage(const UserData& data);
    void Note(std::optional<Moment>& milestone, bool reached, std::string_view text);
    void Say(std::string_view text) const;
};

// Such as 1:05:09.
std::string TimeText(std::int64_t ms);

}  // namespace bot
