/*
 * Paints the battlefield and the displays around it. Draw calls these methods from the back layer
 * to the front, so what is drawn later covers what came before. Positions are design units that
 * the at helper turns into screen points, and most pulsing is worked out from statusFrame.
 * Painting also changes state: ViewTopBar and ViewBossClock set the gauge widths just before
 * DrawBar uses them, and ViewDamageNumber moves, fades and frees the numbers that SetDamageNumber
 * put into a fixed pool. InitGaugeData and InitNumberData must have run first.
 */
#include <algorithm>
#include <cmath>

#include "battle/LetterSuffix.h"
#include "battle/PlayTank.h"

namespace {

// In design units.
constexpr float kUpperLineY = -248;
constexpr float kLowerLineY = -172;
constexpr float kBossClockY = 92;
constexpr float kDamageRise = 10;
constexpr float kDamageFadesAfter = 100;

constexpr int kDamageFadeStep = 20;

constexpr NumberStyle kFromLeft{.font = NumberFont::Size34, .align = NumberAlign::Left};
constexpr NumberStyle kFromRight{.font = NumberFont::Size34, .align = NumberAlign::Right};

// Between 155 and 255 and back, in 50 frames.
int Breathe(int frame) {
    // The distance from the middle frame sets the dip: frame 0 gives 255 - 100 = 155, frame 25
    // gives 255 and frame 49 gives 159.
    return engine::kOpaque - 4 * std::abs(frame % 50 - 25);
}

// Between 0.9 and 1 and back, in 20 frames.
float Pulse(int frame) {
    return static_cast<float>(1 - 0.01 * std::abs(frame % 20 - 10));
}

}  // namespace

void PlayTank::ViewBg() {
    // While the ground shakes, a still copy under it fills the edge that it lays bare.
    layer->DrawBg(BgTextures[0], at.Centre(0, 0));
    if (userData->shakeMode != ShakeNone) {
        layer->DrawBg(BgTextures[0], at.Centre(userData->shakeX, userData->shakeY));
    }
}

void PlayTank::ViewPlay() {
    if (popup.popupId != PopupId::ChapterCard) monster.Draw(gameStatus, statusFrame);
    hero.Draw();
    hq.Draw();
}

void PlayTank::ViewEffectOver() {
    particles.drawPaticle(ParticleId::AirStrikeBlast);
    ViewDamageNumber();
    if (userData->getHqAuto()) {
        layer->Alpha_Effect(UiTextures[Ui::HqAutoGlow], HqPoint(130), 0, Breathe(statusFrame));
    }
    if (supply.airshipFlying) ViewAirship();
    if (supply.boxFalling) ViewFallingBox();
    particles.drawPaticle(ParticleId::Tap);
    particles.drawPaticle(ParticleId::TapCoin);
    if (flyby.flybyOn) ViewFlyby();
    if (userData->skillData[SkillAirStrike].state == SkillStateInUse) ViewAirStrike();
}

void PlayTank::ViewUi() {
    ViewBossCut();
    ViewInstanceMessage();
    ViewTopBar();
    MainButtons[MainButton::Option].View(layer);
    MainButtons[MainButton::DailyReward].View(layer);
    if (CButton& call = MainButtons[MainButton::BossCall]; call.shown) {
        call.View(layer);
        if (userData->gameData.promotions == 0) drawNewNotice(call.pos + at.Offset(-75, 35));
    }
    if (CButton& retreat = MainButtons[MainButton::Retreat]; retreat.shown) retreat.View(layer);
    // A gliding list or book counts as motion too, so the bar is left out then as well as during a
    // slide.
    if (panel.panelMotion == PanelMotion::Idle) ViewBottomBar();
    particles.drawPaticle(Nth(ParticleId::SkillButton0, SkillAttackBoost));
    particles.drawPaticle(Nth(ParticleId::SkillButton0, SkillGoldRush));
}

void PlayTank::ViewTopBar() {
    const GameData& game = userData->gameData;
    layer->Draw(UiTextures[Ui::TopPanel], at.Top(0, 58));
    DrawTextRightOf(PlayString[PlayText::EnemyName], at.Top(-240, 25));
    DrawDoubleNumber(userData->curHP, at.Top(220, 25), {.align = NumberAlign::Right, .k = 0.87F});
    Gauge& hitPoints = gauges[GaugeId::EnemyHp];
    // ChkDamage measures after a hit; measuring again here lets the bar follow changes of the hit
    // points that come from elsewhere.
    MeasureEnemy(hitPoints);
    DrawBar(Ui::HpGauge, hitPoints, at.Top(-hitPoints.fullWidth / 2, 62));
    if (game.bossState == BossStateFight) ViewBossClock();
    if (gameStatus == GameStatus::Start) return;
    DrawNumber(game.stage, at.Top(330, 75));
    DrawWave(at.Top(465, 75));
}

// As 7/10, around its slash.
void PlayTank::DrawWave(Point slash) {
    DrawGlyph(Glyph::Slash, slash);
    DrawNumber(userData->gameData.wave, slash + at.Offset(-18, 0), {.align = NumberAlign::Right});
    DrawNumber(kBossWave, slash + at.Offset(16, 0), {.align = NumberAlign::Left});
}

void PlayTank::ViewBossClock() {
    const MultiTimer::TimerData& limit = timers[TimerId::BossLimit];
    Gauge& time = gauges[GaugeId::BossTime];
    // With half of the time left the bar is 326 / 2 = 163 units wide.
    time.shownWidth = time.fullWidth * limit.remaining / kBossTimeLimitMs;
    DrawBar(Ui::TimeGauge, time, at.Top(-time.fullWidth / 2, kBossClockY));
    DrawNumber(limit.seconds, at.Top(195, kBossClockY),
               {.font = NumberFont::Size24, .decoration = NumberDecoration::Seconds});
    DrawTextLeftOf(PlayString[PlayText::BossTime], at.Top(-time.fullWidth / 2 - 5, kBossClockY));
}

void PlayTank::ViewBottomBar() {
    layer->Draw(UiTextures[Ui::BottomPanel], at.Bottom(0, -205));
    layer->Draw(UiTextures[Ui::HqDamageIcon], at.BottomLeft(36, kUpperLineY));
    layer->Draw(UiTextures[Ui::TankDamageIcon], at.BottomLeft(36, kLowerLineY));
    layer->Draw(UiTextures[Ui::Gold], at.BottomRight(-28, kUpperLineY), Throb(gain.goldPending > 0));
    layer->Draw(UiTextures[Ui::Gem], at.BottomRight(-28, kLowerLineY), Throb(gain.gemPending > 0));
    for (int skill = 0; skill < kSkillCount; ++skill) {
        ViewSkillButton(skill);
    }
    DrawDoubleNumber(userData->GetDPT(), at.BottomLeft(90, kUpperLineY), kFromLeft);
    DrawDoubleNumber(userData->GetDPS(), at.BottomLeft(90, kLowerLineY), kFromLeft);
    DrawShownGold(at.BottomRight(userData->gold < kFirstSuffixedValue ? -80 : -70, kUpperLineY), kFromRight);
    DrawNumber(ShownGems(), at.BottomRight(-80, kLowerLineY), kFromRight);
}

void PlayTank::DrawShownGold(Point point, const NumberStyle& style) {
    // Both sides are cut to whole coins before the subtraction. With 950.2 gold and 0.9 pending
    // this shows 950, where subtracting first would show 949. The lower bound keeps the display at
    // 0 if more is pending than is owned.
    const double whole = std::max(std::trunc(userData->gold) - std::trunc(gain.goldPending), 0.0);
    DrawDoubleNumber(userData->gold < kFirstSuffixedValue ? whole : ShownGold(), point, style);
}

void PlayTank::ViewSkillButton(int skill) {
    const SkillData& data = userData->skillData[skill];
    CButton& button = MainButtons[Nth(MainButton::Skill0, skill)];
    // A skill that is running is drawn as active even at level 0, so its remaining time stays
    // visible.
    if (data.level < 1 && data.state != SkillStateInUse) {
        return layer->Draw(UiTextures[Nth(Ui::SkillButtonDisabled0, skill)], button.pos);
    }
    button.View(layer);
    // The air strike shows no time while in use, just its cooldown. ViewEffectOver draws the
    // strike itself.
    const bool timedUse = data.state == SkillStateInUse && skill != SkillAirStrike;
    if (timedUse) layer->Draw(UiTextures[Nth(Ui::SkillButton0, skill)], button.pos);
    if (timedUse || data.state == SkillStateCooling) {
        layer->Draw(UiTextures[Ui::SkillTimePlate], button.pos + at.Offset(0, 46));
        DrawTimeLeft(TimeNumberMode::MinutesSeconds,
                     timedUse ? SkillUseTimer(skill) : SkillCooldownTimer(skill),
                     button.pos + at.Offset(0, 40), 0.8F);
    }
}

void PlayTank::ViewMenuButton() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        CButton& button = MainButtons[Nth(MainButton::HqTab, tab)];
        button.View(layer);
        if (panel.selectedTab == tab) layer->Draw(UiTextures[Nth(Ui::HqTabSelected, tab)], button.pos);
        if (newNotice[tab]) drawNewNotice(button.pos + at.Offset(72, -33));
    }
}

void PlayTank::drawNewNotice(Point point) {
    layer->Draw(UiTextures[Ui::NewBadge], point, Pulse(statusFrame));
}

void PlayTank::MeasureEnemy(Gauge& gauge) const {
    // A dead enemy gives 0, and hit points above the full value still give 1, so the bar cannot
    // outgrow its frame. A quarter of the hit points gives 502 * 0.25 = 125.5.
    const double share = userData->curHP > 0 ? std::fmin(userData->curHP / userData->FullHP(), 1) : 0;
    gauge.shownWidth = static_cast<float>(gauge.fullWidth * share);
}

void PlayTank::DrawBar(Ui picture, const Gauge& gauge, Point left) {
    if (gauge.shownWidth <= 0) return;
    // Pictures are placed by their centre. Shifting by half of the shown width keeps the left end
    // fixed while the right end moves in: a width of 200 is centred 100 units from the left.
    layer->Draw(UiTextures[picture], left + at.Offset(gauge.shownWidth / 2, 0), 1,
                {0, 0, gauge.shownWidth, gauge.barHeight});
}

float PlayTank::Throb(bool counting) const {
    if (!counting) return 1;
    // Three frames small, then three frames large, for as long as an amount is still being counted
    // up.
    return statusFrame % 6 < 3 ? 0.9F : 1.1F;
}

void PlayTank::InitGaugeData() {
    gauges[GaugeId::EnemyHp] = {502, 18};
    gauges[GaugeId::BossTime] = {326, 10};
}

void PlayTank::InitNumberData() {
    const Point start = EnemyPoint();
    // Free slots already wait at the enemy's place, which is why SetDamageNumber fills in just the
    // value and the critical mark.
    damageNumbers.fill({.posX = start.x, .posY = start.y});
}

// With every slot taken the number is not shown.
void PlayTank::SetDamageNumber(double damage, bool critical) {
    const auto slot = std::ranges::find(damageNumbers, DamageNumber::kFree, &DamageNumber::value);
    if (slot == damageNumbers.end()) return;
    slot->value = damage;
    slot->critical = critical;
}

void PlayTank::ViewDamageNumber() {
    const Point start = EnemyPoint();
    // Two passes, so that critical numbers are drawn over the normal ones.
    for (const bool critical : {false, true}) {
        for (DamageNumber& number : damageNumbers) {
            if (number.value == DamageNumber::kFree || number.critical != critical) continue;
            DrawDoubleNumber(
                number.value, {number.posX, number.posY},
                {.font = critical ? NumberFont::Critical : NumberFont::Damage, .opacity = number.alpha});
            number.posY -= kDamageRise * at.scale;
            // At 10 units a draw, a number climbs for about ten draws before it starts to fade.
            if (number.posY < start.y - kDamageFadesAfter * at.scale) number.alpha -= kDamageFadeStep;
            // A fresh DamageNumber brings back the default value and opacity along with the
            // starting place, which makes the slot free for the next hit.
            if (number.alpha < 1) number = {.posX = start.x, .posY = start.y};
        }
    }
}
