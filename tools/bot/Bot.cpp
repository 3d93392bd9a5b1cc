/*
 * Plays the game by choosing one action at a time from a fixed order of priorities and carrying it
 * out through the Hand. Each frame that the Hand runs calls back into the log, whose clock then
 * drives the time limit, the patience before a promotion and the gap between boss calls. An action
 * that reports true must therefore let time pass, or Play would go round without its clock moving.
 */
#include "bot/Bot.h"

#include <algorithm>

namespace bot {
namespace {

constexpr int kLongestIntroTaps = 600;

// Shopping takes the finger off the enemy, so it waits until it adds this share to the damage.
constexpr double kGainWorthShopping = 0.1;

// The player is stuck when the last ten stages have taken twenty minutes. Short of a new record he
// bears twice as much.
constexpr int kStagesRemembered = 10;
constexpr int kPatienceMs = 20 * kMinuteMs;
constexpr int kIdlePatienceMs = kHourMs;

// Counted from the call: a full boss fight and twenty seconds more.
constexpr int kBossCallGapMs = kBossTimeLimitMs + 20 * kSecondMs;

struct Multiplier {
    UpgradeMode mode;
    int levels;
    int nextLarger;
};

// In the order in which the button goes round.
constexpr Multiplier kMultipliers[] = {
    {UpgradeModeOne, 1, 10}, {UpgradeModeTen, 10, 100}, {UpgradeModeHundred, 100, kMaxUnitLevel}};

// Whether to buy at this multiplier, when the larger ones are still to come. The first purchase is one level
// at any.
bool Fits(const Multiplier& multiplier, int level, int wantedLevel) {
    // From level 5 to 128, 123 are missing. Single levels are bought while 123 % 10 leaves some,
    // which is three times; then 120 % 100 = 20 allows two tens, and the last 100 goes in one
    // purchase.
    const int missing = wantedLevel - level;
    if (missing <= 0) return false;
    return level == 0 || missing % multiplier.nextLarger >= multiplier.levels;
}

}  // namespace

Bot::Bot(headless::HeadlessGame& played, Style chosen)
    : game(played), style(chosen), hand(played, [this] {
          // Until startMs is set there may be no battle to look at, so the intro is not logged.
          if (startMs) log.Observe(Battle(), game.NowMs() - *startMs);
      }) {}

void Bot::Play(std::int64_t limitMs) {
    // A second call carries on with the same clock, so the limit counts from the start of the
    // battle and not from the call.
    if (!startMs) ReachBattle();
    while (log.now.ms < limitMs && !(log.ending && !Battle().popup.IsOpen())) {
        Act();
    }
}

// Taps through the logo, the story and the tutorial.
void Bot::ReachBattle() {
    // GetBattle is tested first, because Battle() dereferences it.
    for (int taps = 0; !game.GetBattle() || Battle().loading || !Data().gameData.tutorialDone; ++taps) {
        if (taps == kLongestIntroTaps) throw std::runtime_error("the battle does not start");
        hand.Tap(engine::Point{});
    }
    startMs = game.NowMs();
    // Runs the first logged frames, so that the log is filled before Act relies on it.
    hand.Rest();
}

int Bot::TapsPerSecond() {
    // The idle player also taps until the first tank slot has a level.
    return style == Style::Idle && Data().heroData[0].level > 0 ? 0 : kTapsPerSecond;
}

void Bot::Act() {
    // The first that finds something to do ends the turn. Popups lead, because the Hand gives up
    // on tabs and rows while one is open.
    if (AnswerPopup() || CatchBox() || Research() || Promote()) return;
    const bool bossFight = Data().gameData.bossState == BossStateFight;
    if (!bossFight && (Shop() || UseFoundItem() || ClaimAchievement())) return;
    // The panel is closed after the shopping checks, so it stays open while there is more to buy.
    if (ClosePanel() || UseSkill() || CallBoss()) return;
    TapsPerSecond() > 0 ? hand.TapField() : hand.Rest();
}

bool Bot::AnswerPopup() {
    switch (Battle().popup.popupId) {
        case PopupId::None: return false;
        case PopupId::Supply: hand.Tap(PopupButton::DialogClose); break;
        case PopupId::Achieve: hand.Tap(PopupButton::DialogLeft); break;
        case PopupId::Promotion: hand.Tap(PopupButton::PromotionConfirm); break;
        case PopupId::Reward:
        case PopupId::PromotionReward: hand.TapField(); break;
        case PopupId::ChapterCard:
        case PopupId::Ending: hand.Rest(); break;
        // Returning true without an action would leave Play looping on this popup.
        default: throw std::runtime_error("a popup has opened that the bot did not ask for");
    }
    return true;
}

bool Bot::CatchBox() {
    const CButton& box = Battle().MainButtons[MainButton::SupplyBox];
    // The box is tapped once its position lies within the screen's width.
    if (!box.enabled || box.pos.x < 0 || box.pos.x > Battle().at.screenW) return false;
    hand.Tap(MainButton::SupplyBox);
    return true;
}

bool Bot::TapRow(MenuTab tab, int position) {
    // A failed attempt may have taken no time, so a rest keeps the clock going.
    if (!hand.OpenTab(tab) || !hand.TapRow(position)) hand.Rest();
    return true;
}

bool Bot::Research() {
    const std::optional<int> position = BestResearch(Data());
    return position && TapRow(MenuTab::Lab, *position);
}

bool Bot::IsStuck() {
    if (Data().promotionMedals == 0 || std::ssize(log.arrivals) < kStagesRemembered) return false;
    const bool record = Data().gameData.stage > Data().gameData.bestStage;
    const int patienceMs = style == Style::Idle ? kIdlePatienceMs : kPatienceMs;
    // Needs the size check above to reach the tenth arrival from the end. The tapping player waits
    // 20 minutes at a record and 40 otherwise, the idle one 1 hour and 2.
    return log.now.ms - log.arrivals.end()[-kStagesRemembered].ms > (record ? 1 : 2) * patienceMs;
}

bool Bot::Promote() {
    return IsStuck() && TapRow(MenuTab::Hq, Index(HqIcon::Promotion));
}

bool Bot::Shop() {
    const Appraisal appraisal(Data(), TapsPerSecond());
    // When a single machine-gun hit kills, more damage is not worth a pause.
    if (appraisal.OneTapKills()) return false;
    const Appraisal::Plan plan = appraisal.PlanPurchases();
    if (plan.gain < kGainWorthShopping) return false;
    if (!Buy(plan, MenuTab::Hq) || !Buy(plan, MenuTab::Tank)) hand.Rest();
    return true;
}

bool Bot::Buy(const Appraisal::Plan& plan, MenuTab tab) {
    for (const Multiplier& multiplier : kMultipliers) {
        for (const Item item : kItems) {
            // The level is read again after each tap, so the loop follows what the game has really
            // sold.
            while (item.Tab() == tab && Fits(multiplier, item.In(Data()).level, plan.levels[item.index])) {
                if (!hand.OpenTab(tab) || !hand.SetMultiplier(multiplier.mode) || !hand.TapRow(item.Row()))
                    return false;
            }
        }
    }
    return true;
}

// The cross-fire and HQ auto that come in supply boxes.
bool Bot::UseFoundItem() {
    for (const PlayTank::Boost& boost : {PlayTank::kCrossFire, PlayTank::kHqAuto}) {
        const bool usable = Data().shopData[boost.firstRow].owned > 0 && !(Data().gameData.*boost.on);
        if (usable) return TapRow(MenuTab::Shop, boost.firstRow);
    }
    return false;
}

bool Bot::ClaimAchievement() {
    for (int kind = 0; kind < kAchieveKindCount; ++kind) {
        const AchieveData& achievement = Data().achieveData[kind];
        // The target is that of the row the achievement stands at now.
        const bool earned = achievement.progress >= Data().achieveReadData[achievement.row].targetnum;
        if (earned && !achievement.allDone) return TapRow(MenuTab::Achieve, kind);
    }
    return false;
}

bool Bot::ClosePanel() {
    if (!Battle().gamePause.open) return false;
    hand.Tap(MainButton::PanelClose);
    return true;
}

// The two that deal damage are kept for the bosses.
bool Bot::UseSkill() {
    // A fight whose boss has no HP left does not count, so no skill is spent on it.
    const bool bossStands = Data().gameData.bossState == BossStateFight && Data().curHP > 0;
    for (int skill = 0; skill < kSkillCount; ++skill) {
        const SkillData& state = Data().skillData[skill];
        if (state.level == 0 || state.state != SkillStateReady || (skill != SkillGoldRush && !bossStands))
            continue;
        hand.Tap(Nth(MainButton::Skill0, skill));
        return true;
    }
    return false;
}

bool Bot::CallBoss() {
    if (Data().gameData.bossState != BossStateFailed || log.now.ms < nextBossCallMs) return false;
    if (Appraisal(Data(), TapsPerSecond()).DamageToBoss() < Data().bossHP) return false;
    hand.Tap(MainButton::BossCall);
    // If the tap did not start the fight, the gap is not set and the next turn may call again.
    if (Data().gameData.bossState == BossStateFight) nextBossCallMs = log.now.ms + kBossCallGapMs;
    return true;
}

}  // namespace bot
