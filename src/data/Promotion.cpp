/*
 * Trades a run for medals, research points and lab levels. getPromotionData works out the three
 * amounts and stores them; GoPromotion pays out what is stored, so it relies on that earlier call,
 * and then sets up a new run. The outcome stays in promotionResult, from which ChkPromotionReward
 * tells whether a toast has something to show.
 */
#include <algorithm>

#include "data/Saturate.h"
#include "data/UserData.h"
#include "engine/Random.h"

namespace {

constexpr double kMedalRate = 0.015;
constexpr int kFirstPromotionPoints = 100;
// The medals and the research points are shown before the labs.
constexpr int kFirstLabToast = 2;

// Research entries that no promotion grants.
constexpr std::array<IdRange, 4> kUngrantedEntries = {
    {{51126, 52000}, {52086, 52100}, {52126, 53000}, {53126, 53150}}};

// The id tested is that of the entry to be gained, so a lab may be grantable at one level and not
// at the next.
bool IsCandidate(const LabReadData& next, const LabData& lab) {
    const auto holdsEntry = [&](IdRange range) { return range.Holds(next.id); };
    return next.id > 0 && std::ranges::none_of(kUngrantedEntries, holdsEntry) &&
           (lab.level == 0 || lab.level < lab.levels);
}

}  // namespace

void UserData::RewardLab(int count) {
    if (count <= 0) return;

    int candidates = 0;
    for (LabReadData& row : labReadData) {
        row.rewardCandidate = kNoLab;
    }
    for (int lab = 0; lab < kLabCapacity; ++lab) {
        // The candidates are packed into the first rows of labReadData, so a row's rewardCandidate
        // need not concern that row's own lab.
        if (IsCandidate(labReadData[lab], labData[lab])) labReadData[candidates++].rewardCandidate = lab;
    }

    for (int draw = 0; draw < std::min(count, kMaxPromotionLabs) && candidates > 0; ++draw) {
        int& drawn = labReadData[engine::Random(candidates)].rewardCandidate;
        promotionResult[draw] = drawn;
        if (labData[drawn].level < 1) {
            unLockLab(drawn);
        } else {
            upgradeLabUnit(drawn);
        }
        // Its achievement counts it here, so that the two are saved together; the toasts only tell of it.
        int& granted = achieveData[AchieveGetPassive].progress;
        granted = SaturatingAdd(granted, 1);
        // No lab gains two levels from one promotion.
        int& last = labReadData[--candidates].rewardCandidate;
        // The last candidate fills the gap: drawing 5 from 5, 8, 12 leaves 12, 8. When the drawn
        // one is itself the last, the next line still clears it.
        drawn = last;
        last = kNoLab;
    }
}

int UserData::GrantableLabCount() const {
    int count = 0;
    for (int lab = 0; lab < kLabCapacity; ++lab) {
        if (IsCandidate(labReadData[lab], labData[lab])) ++count;
    }
    return count;
}

void UserData::getPromotionData() {
    promotionMedals = promotionLabs = promotionPoints = 0;
    if (gameData.stage < kPromotionStage) return;

    // After the first promotion, ground that has been covered before counts for less.
    const bool first = gameData.promotions == 0;
    const float discount = first ? 0 : static_cast<float>(gameData.bestStage * 0.5);
    const float merit = static_cast<float>(2 * gameData.stage) - discount;
    // At stage 120 a first promotion has merit 240, and 3.6 becomes 3 medals. With a best stage of
    // 100, a later one has 240 - 50 = 190, and 2.85 becomes 2. Stage 40 after a best of 200 has
    // merit -20, hence the floor of 0.
    promotionMedals = std::max(Truncate(merit * kMedalRate), 0);
    // Only what can still be granted is promised.
    promotionLabs = std::min({promotionMedals, kMaxPromotionLabs, GrantableLabCount()});
    promotionPoints = first ? kFirstPromotionPoints : 2 * gameData.stage / 3;
}

void UserData::GoPromotion() {
    const SaveGuard guard(*this);

    // This clears the medal and point entries too, so it must come before they are written.
    ResetPromotion();
    // The stored medals were reckoned with the old best stage; the new one counts against the next
    // promotion.
    gameData.bestStage = std::max(gameData.bestStage, gameData.stage);
    promotionResult[PromotionEntryMedals] = promotionMedals;
    gameData.medals = SaturatingAdd(gameData.medals, promotionMedals);
    gameData.promotions = SaturatingAdd(gameData.promotions, 1);
    promotionResult[PromotionEntryPoints] = promotionPoints;
    addPoint(promotionPoints);
    RewardLab(promotionLabs);

    InitGameData(true);
    InitHqData();
    InitSkillData();
    InitHeroData(true);
    InitHqPlayData();
    InitSkillPlayData();
    for (int slot = 0; slot < slotCount; ++slot) {
        ReadHeroGrowthXmlData(true, slot);
    }
    InitHeroPlayData();
    rePositinLab();
    BeginRun();
}

bool UserData::ChkPromotionReward(int toast) const {
    if (toast < kFirstLabToast) return true;
    // Toasts 2 to 6 stand for entries 0 to 4. The bound keeps the medals and points that follow
    // the labs from passing for labs.
    return toast - kFirstLabToast < kMaxPromotionLabs && promotionResult[toast - kFirstLabToast] != kNoLab;
}

void UserData::ResetPromotion() {
    promotionResult.fill(kNoLab);
}
