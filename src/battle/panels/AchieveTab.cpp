// The achievements' panel: one row for each category, which shows its current tier.
#include <algorithm>
#include <cstdint>

#include "battle/TextFormat.h"
#include "battle/panels/RowFrame.h"
#include "data/Saturate.h"
#include "host/AdVideoManager.h"
#include "host/Gamecenter.h"

namespace {

// The lab panel uses the same header buttons for its groups. What a tap on them does depends on
// which tab's touch method receives it.
constexpr MainButton kServiceButton = MainButton::Header0;
constexpr MainButton kLeaderboardButton = MainButton::Header1;

constexpr TextImageStyle kProgressStyle{32, TextAlign::Right, 500, kTextWhite, 4};

// In design units.
constexpr int kBarWidth = 532;
constexpr float kBarHeight = 22;
constexpr float kBarLeft = -314;
constexpr float kProgressRight = 200;

// The category's row picks its current tier, so target and reward change together when the row
// moves on.
const AchieveReadData& TierOf(const UserData& data, int kind) {
    return data.achieveReadData[data.achieveData[kind].row];
}

RowState StateOf(const UserData& data, int kind) {
    const AchieveData& achievement = data.achieveData[kind];
    // This comes first because a finished category may still have progress at or above its last
    // target, and would otherwise look claimable. Progress equal to the target counts as reached.
    if (achievement.allDone) return RowStateAllDone;
    return achievement.progress < TierOf(data, kind).targetnum ? RowStateInProgress : RowStateReady;
}

float BarWidth(int progress, int goal) {
    if (progress >= goal) return kBarWidth;
    // Here 0 < progress < goal, so the divisor cannot be zero. The product is taken in 64 bits
    // because progress beyond about four million times 532 overflows an int. Progress 30 of 100
    // gives 15960 / 100 = 159.
    return progress > 0 ? static_cast<float>(std::int64_t{progress} * kBarWidth / goal) : 0;
}

void DrawProgress(PlayTank& screen, const RowFrame& frame, int kind) {
    constexpr float kLine = RowFrame::kLevelLine;
    if (!frame.ShowsLevelLine()) return;
    AchieveData& achievement = screen.userData->achieveData[kind];
    // Drawing also stores the bar's width in the achievement record, recomputed from the current
    // tier each time.
    achievement.gauge = BarWidth(achievement.progress, TierOf(*screen.userData, kind).targetnum);
    screen.DrawBar(Ui::ProgressBar, {kBarWidth, kBarHeight, achievement.gauge}, frame.At(kBarLeft, kLine));
    screen.DrawTextLeftOf(screen.MenuString[Nth(MenuText::AchieveProgress0, kind)],
                          frame.At(kProgressRight, kLine));
}

void DrawGoal(PlayTank& screen, const RowFrame& frame, int kind) {
    constexpr float kLine = RowFrame::kDetailLine;
    if (!frame.Shows(kLine)) return;
    // The array holds the names of all categories first and their goal texts after them, hence the
    // shift by kAchieveKindCount.
    const TextImage& text = screen.AchieveTextImages[kAchieveKindCount + kind];
    frame.DrawDetail(text);
    // The number starts 5 units behind the measured end of the text, so it fits a text of any
    // length.
    screen.DrawNumber(TierOf(*screen.userData, kind).targetnum,
                      frame.At(RowFrame::kTextLeft + text.width + 5, kLine), {.align = NumberAlign::Left});
}

void DrawRow(PlayTank& screen, const RowFrame& frame) {
    const int kind = frame.position;
    const RowState state = frame.row.state;
    RowLook look{.isNew = screen.userData->achieveData[kind].isNew, .flash = Ui::AchieveFlash};
    if (state == RowStateAllDone) look.button = Ui::CompleteButton;
    frame.DrawPlates(look);
    frame.DrawName(screen.AchieveTextImages[kind]);
    DrawGoal(screen, frame, kind);
    // A finished row keeps its name and goal but has nothing left to claim, so bar, progress text
    // and reward are left out.
    if (state == RowStateAllDone) return frame.DrawCaption(UiLabel::Complete, RowFrame::kLowCaptionY);
    DrawProgress(screen, frame, kind);
    frame.DrawCurrency(Ui::Gem, state == RowStateInProgress);
    frame.DrawCount(TierOf(*screen.userData, kind).rewardnum);
    if (state == RowStateReady) frame.DrawCaption(UiLabel::Claim, RowFrame::kLowCaptionY);
}

void ShowRanking(const GameData& game) {
    // Until the first promotion, bestStage is only the stage at which that becomes possible.
    const int score = game.promotions == 0 ? game.stage : std::max(game.bestStage, game.stage);
    // After a promotion, a best stage of 300 and a current stage of 320 post 320, since the run
    // may have passed the recorded best.
    Gamecenter::PostToLeaderboard(score, kStageLeaderboard);
    Gamecenter::ShowLeaderboard(kStageLeaderboard);
}

// With a video at hand, the player first chooses whether to double the reward.
void Claim(PlayTank& screen, int kind) {
    // The mark goes at the tap, even if the popup is then closed without a claim.
    screen.userData->achieveData[kind].isNew = false;
    const bool video = AdVideoManager::getAdVideoStatus() == AdVideoStatus::Ready;
    if (video) return screen.OpenItemPopup(PopupId::Achieve, kind);
    screen.sound->PlayEffectSound(SoundEffectId::Touch);
    screen.RewardAchieve(kind, 1);
}

// Callers check the sign-in first. The count of reported tiers is saved at once, so that a restart
// does not report the same tier again.
void ReportTier(UserData& data, int kind) {
    Gamecenter::IncrementAchievement(kind, 1);
    data.achieveData[kind].reported = SaturatingAdd(data.achieveData[kind].reported, 1);
    data.Save();
}

}  // namespace

void PlayTank::InitAchivePause() {
    StartMenuList();
    // Rows are added in the order of the categories, so a row's position, its itemId and its kind
    // are the same number. DrawRow and RewardAchieve depend on that.
    for (int kind = 0; kind < kAchieveKindCount; ++kind) {
        AddMenuRow(kind, AchieveIcons[kind], Ui::BlueButton);
        SetAchieveMenuListString(kind);
        // One tier is caught up per opening of the panel: with level 5 and 2 reported, it takes
        // three openings while signed in.
        ReportAchieve2(kind);
    }
}

void PlayTank::ChkAchieveMenuList() {
    for (MenuRow& row : menuRows) {
        row.state = StateOf(*userData, row.itemId);
    }
}

void PlayTank::ViewAchieveMenuList() {
    RowFrame::DrawList(*this, DrawRow);
}

void PlayTank::ViewAchivePause() {
    ViewBalance(Ui::Gem);
    ViewHeaderButton(kServiceButton, PlayText::ServiceAchievements);
    ViewHeaderButton(kLeaderboardButton, PlayText::Leaderboard);
}

bool PlayTank::TouchAchivePause(Point point, TouchPhase phase) {
    if (Clicked(MainButtons[kServiceButton], point, phase)) {
        // A signed-out tap only starts the sign-in. The list opens on a later tap, once the player
        // is signed in.
        if (RequireSignIn()) Gamecenter::ShowAchievement();
    } else if (Clicked(MainButtons[kLeaderboardButton], point, phase)) {
        if (RequireSignIn()) ShowRanking(userData->gameData);
    } else if (const auto [target, kind] = TouchRows(point, phase); target == RowTap::Action) {
        Claim(*this, kind);
    } else {
        return false;
    }
    return true;
}

void PlayTank::SetAchieveMenuListString(int kind) {
    // Off this tab there is nothing to render, so InitAchivePause must run with the tab already
    // showing or its rows get no progress text.
    if (gamePause.Shows(MenuTab::Achieve)) SetAchieveString(true, kind);
}

// A slot holds one picture, so it is renewed whether or not the caller asks for that.
void PlayTank::SetAchieveString(bool /*renew*/, int kind) {
    RenderSlot(
        MenuString[Nth(MenuText::AchieveProgress0, kind)],
        FormatText("%d / %d", {userData->achieveData[kind].progress, TierOf(*userData, kind).targetnum}),
        kProgressStyle);
}

void PlayTank::RewardAchieve(int kind, int multiplier) {
    // The range is checked before StateOf indexes with kind. Testing the state again here means
    // that a call pays only for a tier that is reached and unclaimed at that moment.
    if (kind < 0 || kind >= kAchieveKindCount || StateOf(*userData, kind) != RowStateReady) return;
    // The gems must not reach the disk without the tier that they use up.
    const UserData::SaveGuard oneWrite(*userData);
    // The reward has to be read before upgradeAchieve moves to the next tier. The product is
    // formed in 64 bits and then limited to the range of an int.
    AddGem(Saturate(std::int64_t{multiplier} * TierOf(*userData, kind).rewardnum));
    userData->upgradeAchieve(kind);
    userData->Save();
    SetAchieveMenuListString(kind);
    // menuRows belongs to whichever tab is open, so kind is a valid row number only on this one.
    if (gamePause.Shows(MenuTab::Achieve)) menuRows[kind].StartFlash();
    SetInstanceMessage(StringId::MessageAchievementClaimed);
    ReportAchieve(kind);
}

bool PlayTank::RequireSignIn() {
    if (Gamecenter::IsSignedIn()) return true;
    Gamecenter::SignIn();
    return false;
}

// A player who is signed out is asked to sign in, but only once.
void PlayTank::ReportAchieve(int kind) {
    // While signed out, reported stays behind level. That gap is what ReportAchieve2 later works
    // off.
    if (Gamecenter::IsSignedIn()) return ReportTier(*userData, kind);
    if (signInAsked) return;
    signInAsked = true;
    Gamecenter::SignIn();
}

// Catches up on one tier that was claimed while signed out.
void PlayTank::ReportAchieve2(int kind) {
    const AchieveData& achievement = userData->achieveData[kind];
    if (Gamecenter::IsSignedIn() && achievement.reported < achievement.level) ReportTier(*userData, kind);
}
