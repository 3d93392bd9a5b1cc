// The HQ's panel: its five units, its three skills, and the promotion.
#include <algorithm>

#include "battle/TextFormat.h"
#include "battle/panels/RowFrame.h"
#include "host/Util.h"

namespace {

// The rows stand in the order of HqIcons.
constexpr int kFirstSkillRow = Index(HqIcon::Skill0);
// With five units and three skills, rows 0 to 4 are units, 5 to 7 skills and 8 the promotion.
// Helpers subtract kFirstSkillRow to get a skill's own index.
constexpr int kPromotionRow = Index(HqIcon::Promotion);

// The gold rush's effect counts thousandths of a percent.
constexpr double kGoldRushPerPercent = 1000;
// Its gain is shown in thousandths of the whole.
constexpr int kGoldRushPerThousandth = 100;

bool IsUnit(int row) {
    return row < kFirstSkillRow;
}

// For every row but the promotion.
Upgradable& ItemOf(UserData& data, int row) {
    // This is a reference to the live record, and callers clear isNew through it. The promotion
    // has no such record: its row would index one past the last skill.
    if (IsUnit(row)) return data.hqData[row];
    return data.skillData[row - kFirstSkillRow];
}

int TopLevelOf(int row) {
    return IsUnit(row) ? kMaxUnitLevel : kMaxSkillLevel;
}

RowState StateOf(UserData& data, int row) {
    // The promotion is settled first, because ItemOf must not be called for it.
    if (row == kPromotionRow) return data.gameData.stage < kPromotionStage ? RowStateLocked : RowStateReady;
    const Upgradable& item = ItemOf(data, row);
    // The order decides which reason the row shows: the top level outranks a lock, a lock outranks
    // a missing predecessor, and the price is looked at last.
    if (item.level >= TopLevelOf(row)) return RowStateMax;
    if (!item.unlocked) return RowStateLocked;
    // Units are built in sequence. Unit 0 has no predecessor, and row > 0 keeps the index from
    // reaching -1.
    if (IsUnit(row) && row > 0 && data.hqData[row - 1].level == 0) return RowStateNeedsPrevious;
    return ReadyIf(data.useAbleGold(item.nextPrice));
}

// A gain such as +0.025, which the number fonts cannot print. `one` is the power of ten that stands for 1.
// There is room for one digit before the point, so more shows as all nines.
void DrawDecimalGain(PlayTank& screen, const RowFrame& frame, int gain, int one) {
    if (!frame.ShowsGain()) return;
    // With one = 1000 the limit is 9999, shown as +9.999. It also keeps gain / one a single digit,
    // which is needed because that digit is used directly as a glyph index.
    gain = std::clamp(gain, 0, 10 * one - 1);
    const auto draw = [&](AnyIndex glyph, float x) {
        screen.DrawGlyph(glyph, frame.OnButton(x, RowFrame::kGainLine));
    };
    draw(Glyph::Plus, -50);
    draw(gain / one, -25);
    draw(Glyph::Point, -9);
    float x = 7;
    // This walks the decimal places from the left, so `one` must be a power of ten. For a gain of
    // 25 with one = 1000, the places 100, 10 and 1 give 0, 2 and 5, which reads +0.025.
    for (int place = one / 10; place > 0; place /= 10) {
        draw(gain / place % 10, x);
        x += 25;
    }
}

void DrawSkillGain(PlayTank& screen, const RowFrame& frame, int skill, int gain) {
    if (skill == SkillGoldRush) {
        // An effect gain of 2500 is 2.5 percent; divided by 100 it becomes 25 thousandths and
        // prints as +0.025. A remainder below 100 is dropped.
        DrawDecimalGain(screen, frame, gain / kGoldRushPerThousandth, 1000);
    } else if (frame.ShowsGain()) {
        screen.DrawNumber(gain, frame.OnButton(0, RowFrame::kGainLine),
                          {.decoration = NumberDecoration::Plus});
    }
}

void DrawUnitRow(PlayTank& screen, const RowFrame& frame, int unit) {
    const HqData& data = screen.userData->hqData[unit];
    frame.DrawGoldPrice(data.nextPrice);
    frame.DrawUpgradeCaption(screen.userData->hqReadData[unit].unlock);
    // An unbuilt unit shows only its price and caption, as it has no level or attack yet.
    if (data.level <= 0) return;
    frame.DrawLevel(data.level);
    frame.DrawAttack(data.attack);
    frame.DrawAttackGain(data.nextAttack - data.attack);
}

void DrawSkillRow(PlayTank& screen, const RowFrame& frame, int skill) {
    const SkillData& data = screen.userData->skillData[skill];
    frame.DrawGoldPrice(data.nextPrice);
    frame.DrawUpgradeCaption(screen.userData->skillReadData[skill].unlock);
    if (data.level <= 0) return;
    frame.DrawLevel(data.level);
    frame.DrawDetail(screen.MenuString[Nth(MenuText::SkillValue0, skill)]);
    // The gain is the previewed effect less the present one, so it depends on the preview having
    // been refreshed after the last change of multiplier.
    DrawSkillGain(screen, frame, skill, data.nextEffect - data.effect);
}

void DrawPromotionRow(PlayTank& screen, const RowFrame& frame) {
    frame.DrawUpgradeCaption(kPromotionStage);
    frame.DrawLevel(screen.userData->gameData.medals);
    frame.DrawDetail(screen.MenuString[MenuText::MedalBonus]);
    // One medal adds 1 / kMedalsPerBonus to the factor in MedalBonusText, so this gain is in the
    // same unit as the bonus text beside it.
    DrawDecimalGain(screen, frame, screen.userData->promotionMedals, static_cast<int>(kMedalsPerBonus));
}

void DrawRow(PlayTank& screen, const RowFrame& frame) {
    const int row = frame.position;
    // The promotion's mark is kept on the screen object, since ItemOf has no entry for that row.
    const bool isNew = row == kPromotionRow ? screen.promotionNotice : ItemOf(*screen.userData, row).isNew;
    frame.DrawPlates({.isNew = isNew});
    frame.DrawName(screen.HqLabelImages[row]);
    if (IsUnit(row)) {
        DrawUnitRow(screen, frame, row);
    } else if (row < kPromotionRow) {
        DrawSkillRow(screen, frame, row - kFirstSkillRow);
    } else {
        DrawPromotionRow(screen, frame);
    }
}

void OpenInfo(PlayTank& screen, int row) {
    Upgradable& item = ItemOf(*screen.userData, row);
    // An item that was never bought has no info popup and keeps its mark as new.
    if (item.level <= 0) return;
    item.isNew = false;
    if (IsUnit(row)) return screen.OpenItemPopup(PopupId::HqInfo, row);
    screen.OpenItemPopup(PopupId::SkillInfo, row - kFirstSkillRow);
}

void OpenPromotion(PlayTank& screen, RowTap::Target target) {
    screen.promotionNotice = false;
    if (target == RowTap::Icon) return screen.OpenItemPopup(PopupId::PromotionInfo, kPromotionRow);
    screen.sound->PlayEffectSound(SoundEffectId::Touch);
    screen.InitPopup(PopupId::Promotion);
}

void Buy(PlayTank& screen, int row) {
    ItemOf(*screen.userData, row).isNew = false;
    screen.HqMenuUpgrade(row);
    // The label and the skill's text are made from the new level and effect, so this must follow
    // the upgrade.
    screen.SetHqMenuListString(row);
    screen.menuRows[row].StartFlash();
    screen.userData->Save();
}

void UpgradeUnit(PlayTank& screen, int unit) {
    // This is read before upgradeHqUnit raises the level, as the sound, the message and the event
    // all depend on whether the unit was just built.
    const bool first = screen.userData->hqData[unit].level == 0;
    screen.sound->PlayEffectSound(first ? SoundEffectId::HqAddOn : SoundEffectId::HqLevelUp);
    screen.SetInstanceMessage(first ? StringId::MessageHqUnitBuilt : StringId::MessageHqUnitUpgraded);
    if (first) Util::igaWorksRetentione(RetentionEvent::HqUnitBought + unit);
    screen.userData->upgradeHqUnit(unit);
}

void UpgradeSkill(PlayTank& screen, int skill) {
    screen.sound->PlayEffectSound(SoundEffectId::LabLevelUp);
    screen.SetInstanceMessage(StringId::MessageSkillUpgraded);
    screen.userData->upgradeSkill(skill);
    // A skill can be in use before it is bought, out of a supply box.
    const SkillData& data = screen.userData->skillData[skill];
    if (data.level == 1 && data.state != SkillStateInUse) screen.ReadySkill(skill);
}

}  // namespace

void PlayTank::InitHqPause() {
    StartMenuList();
    // Prices and gains are drawn from previews, so these are brought up to date for the current
    // multiplier when the panel opens.
    ChkHqMenuUpgrade();
    // Every row is added, the promotion last, so that menuRows can be indexed by row number.
    for (int row = 0; row <= kPromotionRow; ++row) {
        AddMenuRow(row, HqIcons[row], row == kPromotionRow ? Ui::ConfirmButton : Ui::OrangeButton);
        SetHqMenuListString(row);
    }
}

void PlayTank::ChkHqMenuList() {
    for (MenuRow& row : menuRows) {
        row.state = StateOf(*userData, row.itemId);
    }
}

void PlayTank::ViewHqMenuList() {
    RowFrame::DrawList(*this, DrawRow);
}

void PlayTank::ViewHqPause() {
    ViewBalance(Ui::Gold);
    ViewXvalue();
}

bool PlayTank::TouchHqPause(Point point, TouchPhase phase) {
    if (TouchMultiplier(point, phase)) {
        // Price and gain cover as many levels as the multiplier says, so a change makes the
        // previews of all units and skills stale.
        ChkHqMenuUpgrade();
        return true;
    }
    const auto [target, row] = TouchRows(point, phase);
    if (target == RowTap::Nothing) return false;
    if (row == kPromotionRow) {
        OpenPromotion(*this, target);
    } else if (target == RowTap::Icon) {
        OpenInfo(*this, row);
    } else {
        Buy(*this, row);
    }
    // An icon tap is acted on above but still reported as false; only a tap on a row's button
    // returns true.
    return target == RowTap::Action;
}

void PlayTank::HqMenuUpgrade(int row) {
    // Payment comes first, and a refusal leaves the item as it was. The price is read here, before
    // the upgrade can change it.
    if (!UseGold(ItemOf(*userData, row).nextPrice)) return;
    if (IsUnit(row)) {
        UpgradeUnit(*this, row);
    } else {
        UpgradeSkill(*this, row - kFirstSkillRow);
    }
}

void PlayTank::SetHqMenuListString(int row) {
    // menuRows holds this panel's rows only while its tab shows, so indexing it at another time
    // would touch another tab's rows.
    if (!gamePause.Shows(MenuTab::Hq)) return;
    if (row == kPromotionRow) {
        menuRows[row].label = RowLabel::Promote;
        return RenderSlot(MenuString[MenuText::MedalBonus], MedalBonusText(0), kRowDetailStyle);
    }
    menuRows[row].label = UpgradeLabel(ItemOf(*userData, row).level, TopLevelOf(row));
    // Units need no rendered text, because DrawUnitRow prints their attack as numbers.
    if (IsUnit(row)) return;
    const int skill = row - kFirstSkillRow;
    RenderSlot(MenuString[Nth(MenuText::SkillValue0, skill)],
               SkillText(StringId::SkillValue0, skill, userData->skillData[skill].effect), kRowDetailStyle);
}

std::string PlayTank::SkillText(StringId first, int skill, int effect) {
    const std::string_view format = layer->getString(first + skill);
    // The divisor is a double, so the fraction survives: an effect of 2500 is given to the text as
    // 2.5.
    if (skill == SkillGoldRush) return FormatText(format, {effect / kGoldRushPerPercent});
    return FormatText(format, {effect});
}

std::string PlayTank::MedalBonusText(int moreMedals) {
    // The bonus is a factor that starts at 1 without medals and reaches 2 at kMedalsPerBonus
    // medals. moreMedals adds medals not yet owned; 0 gives the present bonus.
    const float factor = userData->gameData.medals / kMedalsPerBonus + 1 + moreMedals / kMedalsPerBonus;
    return FormatText(layer->getString(StringId::MedalBonus), {double{factor}});
}
