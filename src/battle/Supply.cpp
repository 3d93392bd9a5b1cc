// What crosses the sky. It all moves as it is drawn, so it stands still behind the sleep screen.
#include <algorithm>

#include "battle/PlayTank.h"
#include "engine/Random.h"
#include "host/AdVideoManager.h"
#include "host/Util.h"

namespace {

// In design units.
constexpr float kAirshipY = -270;
constexpr float kAirshipOffScreen = 160;
constexpr float kBoxButtonY = -145;
// The box leaves the airship at -270, falls 10 units a frame to -250 and then sinks by 0.5. It is
// drawn no lower than the ground at -245, but its position runs on past -235, so the landed
// picture shows for about 20 frames before the box opens.
constexpr float kBoxSlowsAtY = -250;
constexpr float kBoxGroundY = -245;
constexpr float kBoxOpensAtY = -235;
constexpr float kFighterOffScreen = 400;
constexpr engine::Point kFormation[] = {{0, 0}, {350, 350}, {-175, 350}};

// In design units for each frame.
constexpr float kLadenAirshipSpeed = 3;
constexpr float kEmptyAirshipSpeed = 6;
constexpr float kBoxFallSpeed = 10;
constexpr float kBoxSettleSpeed = 0.5F;
constexpr float kFighterSpeed = 30;

// Where a fly-by enters, in window pixels below the centre.
constexpr float kFlybyHighestY = 260;
constexpr int kFlybyRangeY = 150;

constexpr int kPassesPerFlight = 2;
// Up to here the count of boxes names their kind, so that a new player meets them one by one.
constexpr int kFirstRandomBox = 10;
// The count of a new game, by which ViewAirship knows the first box and badges it.
constexpr int kFirstBoxCount = GameData{}.supplyBoxCount;
constexpr double kBigGoldKills = 5;

Heading RandomHeading() {
    return engine::Random(2) == 0 ? Heading::Rightward : Heading::Leftward;
}

float Sign(Heading heading) {
    return heading == Heading::Rightward ? 1 : -1;
}

// Where something that flies this way is `distance` short of the screen.
float EntryX(const Layout& at, Heading heading, float distance) {
    return heading == Heading::Rightward ? at.TopLeft(-distance, 0).x : at.TopRight(distance, 0).x;
}

// The pictures face right.
void DrawFlying(HLayer& layer, const engine::TexturePtr& picture, engine::Point centre, Heading heading) {
    layer.Draw(picture, centre, 1, {}, heading == Heading::Leftward);
}

// Needs a kind from AttackBoost on. Those kinds stand in the same order as the skills, so the
// distance from AttackBoost is the skill's index.
int SkillOf(GiftKind kind) {
    return Index(kind) - Index(GiftKind::AttackBoost);
}

// These run a course of their own, which the rest of the game waits for.
bool MustFinish(PopupId id) {
    return id == PopupId::ChapterCard || id == PopupId::Ending || id == PopupId::Reward ||
           id == PopupId::PromotionReward;
}

}  // namespace

// Ends the airship's flight, and sets the time of the next.
void PlayTank::StartGiftBox() {
    MainButtons[MainButton::SupplyBox].SetOn(false);
    supply.airshipFlying = false;
    // The wait is a random time between one and two minutes.
    StartTimer(TimerId::Airship, kMinuteMs + engine::Random(kMinuteMs));
}

void PlayTank::LaunchAirship() {
    supply.airshipFlying = true;
    supply.airshipDir = RandomHeading();
    supply.airshipX = EntryX(at, supply.airshipDir, kAirshipOffScreen);
    supply.airshipY = at.Centre(0, kAirshipY).y;
    supply.boxX = supply.airshipX;
    supply.boxY = supply.airshipY;
    supply.passCount = 0;
    CButton& button = MainButtons[MainButton::SupplyBox];
    button.SetOn(true);
    button.ResetTouchRect(Point{supply.airshipX, supply.airshipY} + at.Offset(0, kBoxButtonY));
}

void PlayTank::ViewAirship() {
    const float sign = Sign(supply.airshipDir);
    const Heading back = sign > 0 ? Heading::Leftward : Heading::Rightward;
    supply.airshipX += sign * (supply.BoxHangs() ? kLadenAirshipSpeed : kEmptyAirshipSpeed) * at.scale;
    // Multiplying by sign lets one test serve both ways. With the scale at 1 and the left edge at
    // 0, a leftward airship at -163 has passed its goal of -160, since -1 * -3 is above 0.
    if (sign * (supply.airshipX - EntryX(at, back, kAirshipOffScreen)) > 0) {
        supply.airshipDir = back;
        // The airship turns around out of sight, and the flight ends once it has crossed twice.
        if (++supply.passCount >= kPassesPerFlight) StartGiftBox();
    }

    const Point airship{supply.airshipX, supply.airshipY};
    if (supply.BoxHangs()) {
        DrawFlying(*layer, UiTextures[Ui::SupplyBox], airship + at.Offset(0, -140), supply.airshipDir);
    }
    DrawFlying(*layer, UiTextures[Ui::Airship], airship, supply.airshipDir);
    if (supply.BoxHangs() && userData->gameData.supplyBoxCount == kFirstBoxCount) {
        layer->Draw(UiTextures[Ui::NewBadge], airship + at.Offset(0, -210));
    }
    CButton& button = MainButtons[MainButton::SupplyBox];
    // The box moves with the airship, so its touch area has to follow. After a drop or the end of
    // a flight the button is hidden and its area stays where it was.
    if (button.shown) button.ResetTouchRect(airship + at.Offset(0, kBoxButtonY));
}

void PlayTank::DropBox() {
    sound->PlayEffectSound(SoundEffectId::SupportSignal);
    MainButtons[MainButton::SupplyBox].SetOn(false);
    supply.boxFalling = true;
    supply.boxX = supply.airshipX;
    supply.boxY = supply.airshipY;
    // Counts the flight as complete, so the airship leaves at the end of this crossing instead of
    // coming back.
    supply.passCount = kPassesPerFlight;
    SetGiftBoxReward();
    ChkAchievement(AchieveGetBox);
}

void PlayTank::ViewFallingBox() {
    supply.boxY += (supply.boxY < at.Centre(0, kBoxSlowsAtY).y ? kBoxFallSpeed : kBoxSettleSpeed) * at.scale;
    const float ground = at.Centre(0, kBoxGroundY).y;
    const Ui picture = supply.boxY < ground ? Ui::SupplyBox : Ui::SupplyBoxLanded;
    layer->Draw(UiTextures[picture], {supply.boxX, std::min(supply.boxY, ground)});

    const bool offer = NeedsVideo(supply.giftKind);
    // An offer waits behind a popup that must run its course; the box stays in its falling state
    // and asks again in each frame. A gift without a video needs no popup and is handed over at
    // once.
    if (supply.boxY <= at.Centre(0, kBoxOpensAtY).y || (offer && MustFinish(popup.popupId))) return;
    supply.boxFalling = false;
    if (offer) return InitPopup(PopupId::Supply);
    GetGiftBoxReward();
}

void PlayTank::SetGiftBoxReward() {
    constexpr int kKinds = Index(GiftKind::Count);
    GiftKind& kind = supply.giftKind;
    if (int& count = userData->gameData.supplyBoxCount; count < kFirstRandomBox) {
        // The old count picks the kind and the new one is stored: 3 gives the kind at index 3 and
        // leaves 4. The modulo keeps it within the kinds.
        kind = GiftKind{count++ % kKinds};
    } else {
        const bool videos = AdVideoManager::getAdVideoStatus() == AdVideoStatus::Ready &&
                            !timers[TimerId::VideoCooldown].running;
        // Kinds before Gold are left out when no video can be shown. The range shrinks by the same
        // number, so the draw stays within the enum.
        const GiftKind first = videos ? GiftKind::FiveGems : GiftKind::Gold;
        kind = Nth(first, engine::Random(kKinds - Index(first)));
        // A skill that is running would be started over, so gold takes its place.
        if (kind >= GiftKind::AttackBoost && userData->skillData[SkillOf(kind)].state == SkillStateInUse) {
            kind = GiftKind::Gold;
        }
    }
    // Settled when the box drops, so a later change of rewardGold does not alter what it holds.
    // Kinds without gold are left with 0.
    supply.giftGold = 0;
    if (kind == GiftKind::BigGold) supply.giftGold = kBigGoldKills * userData->rewardGold;
    if (kind == GiftKind::Gold) supply.giftGold = userData->rewardGold;
}

void PlayTank::GetGiftBoxReward(GiftKind kind, double gold) {
    switch (kind) {
        case GiftKind::FiveGems:
        case GiftKind::ThreeGems:
            AddGem(GiftGems(kind));
            SetInstanceMessage(StringId::MessageSupplyReward);
            break;
        case GiftKind::BigGold:
        case GiftKind::Gold:
            AddGold(gold, GoldKind::Plain);
            SetInstanceMessage(NeedsVideo(kind) ? StringId::MessageSupplyReward
                                                : StringId::MessageSupplyGold);
            break;
        case GiftKind::CrossFire: GiftShopItem(ShopRowCrossFire2Min, StringId::MessageCrossFireFound); break;
        case GiftKind::HqAuto: GiftShopItem(ShopRowHqAuto2Min, StringId::MessageHqAutoFound); break;
        case GiftKind::AttackBoost:
        case GiftKind::GoldRush:
        case GiftKind::AirStrike: GiftSkill(SkillOf(kind)); break;
        default: return;
    }
    Util::igaWorksRetentione(NeedsVideo(kind) ? RetentionEvent::SupplyBoxVideoReward
                                              : RetentionEvent::SupplyBoxPlainReward);
}

void PlayTank::GiftShopItem(ShopRow row, StringId message) {
    userData->addShopItem(row);
    userData->shopData[row].isNew = true;
    Announce(message, MenuTab::Shop);
}

void PlayTank::ArmFlyby() {
    constexpr int kShortestWaitMs = 30 * kSecondMs;
    // The same 30 seconds serve as the shortest wait and as the random part on top, which gives 30
    // to 60 seconds.
    StartTimer(TimerId::Flyby, kShortestWaitMs + engine::Random(kShortestWaitMs));
}

void PlayTank::LaunchFlyby() {
    constexpr int kFullFormation = std::ssize(kFormation);
    sound->PlayEffectSound(SoundEffectId::AmbiencePlane);
    flyby.flybyOn = true;
    // A boss fight brings all three planes; at other times one to three come.
    flyby.flybyPlanes =
        userData->gameData.bossState == BossStateFight ? kFullFormation : 1 + engine::Random(kFullFormation);
    flyby.flybyDir = RandomHeading();
    flyby.flybyX = EntryX(at, flyby.flybyDir, kFighterOffScreen);
    flyby.flybyY = at.screenH / 2 + kFlybyHighestY + engine::Random(kFlybyRangeY);
    // The next wait starts at take-off, not when these planes have gone.
    ArmFlyby();
}

void PlayTank::ViewFlyby() {
    const float sign = Sign(flyby.flybyDir);
    flyby.flybyX += sign * kFighterSpeed * at.scale;
    flyby.flybyY -= kFighterSpeed * at.scale;
    flyby.flybyOn = sign > 0 ? flyby.flybyX <= at.TopRight(800, 0).x : flyby.flybyX >= at.TopLeft(-600, 0).x;
    for (int plane = 0; plane < flyby.flybyPlanes; ++plane) {
        // The formation is laid out for flight to the right, and sign mirrors it for the other
        // way.
        const Point offset = at.Offset(sign * kFormation[plane].x, kFormation[plane].y);
        DrawFlying(*layer, UiTextures[Ui::Fighter], Point{flyby.flybyX, flyby.flybyY} + offset,
                   flyby.flybyDir);
    }
}
