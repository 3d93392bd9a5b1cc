/*
 * Turns a finished Logbook into verdicts, each with its target, the value reached as text and
 * whether it lies within bounds. A milestone that was not reached reads as never and fails.
 */
#include "bot/Targets.h"

#include <algorithm>

namespace bot {
namespace {

constexpr int kStagesToBuy = 10;
constexpr int kPromotionsToRise = 3;
constexpr const char* kNever = "never";

// Both bounds belong to the range.
Verdict Count(std::string target, std::optional<int> count, int least, int most) {
    return {std::move(target), count ? std::to_string(*count) : kNever,
            count && *count >= least && *count <= most};
}

Verdict Time(std::string target, std::optional<Moment> moment, std::int64_t fromMs, std::int64_t toMs) {
    return {std::move(target), moment ? TimeText(moment->ms) : kNever,
            moment && moment->ms >= fromMs && moment->ms <= toMs};
}

std::optional<Moment> FirstTank(const Logbook& log) {
    // This is the first slot, whichever slot was bought first.
    const auto& purchase = log.firstPurchases[Item::kFirstSlot];
    return purchase ? std::optional(purchase->moment) : std::nullopt;
}

// The most stages that any HQ unit, skill or slot was left on offer.
std::optional<int> LongestWaitToBuy(const Logbook& log) {
    int longest = 0;
    // The machine guns are skipped, as the logbook records no purchase of them and the answer
    // would always be never.
    for (const auto& purchase : std::span(log.firstPurchases).subspan(1)) {
        // One thing left unbought makes the whole answer never.
        if (!purchase) return std::nullopt;
        // Bought at stage 48 and open since 40, an item waited 8 stages.
        longest = std::max(longest, purchase->moment.stage - purchase->unlockStage);
    }
    return longest;
}

int LongestRunOfPromotionsPerRecord(const Logbook& log) {
    int best = 0;
    int sinceRecord = 0;
    int longest = 0;
    for (const Moment& promotion : log.promotions) {
        // Matching the best is no record. Promotions at stages 60, 58, 59 and 61 give 0, 1, 2 and
        // 0 here, so the longest run is 3. Without promotions the result is 0, which fails the
        // lower bound of 1.
        sinceRecord = promotion.stage > best ? 0 : sinceRecord + 1;
        best = std::max(best, promotion.stage);
        longest = std::max(longest, sinceRecord + 1);
    }
    return longest;
}

}  // namespace

std::vector<Verdict> JudgeFirstHour(const Logbook& log) {
    return {
        Count("first kill within 10 taps", log.tapsToFirstKill, 1, 10),
        Time("first upgrade within 30 seconds", log.firstUpgrade, 0, 30 * kSecondMs),
        Time("first tank within 3 minutes", FirstTank(log), 0, 3 * kMinuteMs),
        Time("stage 35 in 15 to 45 minutes", log.promotionOpen, 15 * kMinuteMs, 45 * kMinuteMs),
    };
}

std::vector<Verdict> JudgeWholeGame(const Logbook& log) {
    // The first promotion holds the stage it was made from; without one, the best stage stands in.
    const int wall = log.promotions.empty() ? log.bestStage : log.promotions.front().stage;
    std::vector<Verdict> verdicts = JudgeFirstHour(log);
    verdicts.push_back(Count("first wall at stage 50 to 90", wall, 50, 90));
    verdicts.push_back(Count("the most stages from unlocking to buying, at most 10", LongestWaitToBuy(log), 0,
                             kStagesToBuy));
    verdicts.push_back(Count("the most promotions to a new best stage, at most 3",
                             LongestRunOfPromotionsPerRecord(log), 1, kPromotionsToRise));
    verdicts.push_back(Time("ending after 40 to 150 hours", log.ending, 40 * kHourMs, 150 * kHourMs));
    verdicts.push_back(Count("ending after 10 to 40 promotions", std::ssize(log.promotions), 10, 40));
    return verdicts;
}

std::vector<Verdict> JudgeIdleHour(const Logbook& log) {
    // Judged by the best stage in the log, so the caller decides how long the game was played.
    return {
        Count("stage 25 or more in an hour, tanks alone from the first on", log.bestStage, 25, kLastStage)};
}

}  // namespace bot
