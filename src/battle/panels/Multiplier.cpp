// The x1, x10, x100 and max button of the HQ and tank panels, and when the previews that follow it are
// rebuilt.
#include "battle/PlayTank.h"

namespace {

// The places of the x and of the number's first digit, in design units from the button's middle.
struct CountLabel {
    float timesX;
    float numberX;
    int levels;
};

// By UpgradeMode.
constexpr CountLabel kCountLabels[] = {{8, 32, 1}, {-5, 20, 10}, {-10, 15, 100}};

constexpr Glyph Letter(char letter) {
    return Nth(Glyph::LetterA, letter - 'a');
}

}  // namespace

// The caller rebuilds its previews.
bool PlayTank::TouchMultiplier(Point point, TouchPhase phase) {
    if (!Clicked(MainButtons[MainButton::Multiplier], point, phase)) return false;
    UpgradeMode& mode = userData->gameData.upgradeMode;
    mode = mode < UpgradeModeMax ? Nth(mode, 1) : UpgradeModeOne;
    return true;
}

void PlayTank::ViewXvalue() {
    ViewSlidingButton(MainButton::Multiplier);
    const auto place = [this](float x) {
        return MainButtons[MainButton::Multiplier].pos + at.Offset(x, panel.panelOffset);
    };
    const UpgradeMode mode = userData->gameData.upgradeMode;
    if (mode == UpgradeModeMax) {
        DrawGlyph(Letter('m'), place(-5));
        DrawGlyph(Letter('a'), place(20));
        DrawGlyph(Letter('x'), place(45));
        return;
    }
    const CountLabel& label = kCountLabels[mode];
    DrawGlyph(Letter('x'), place(label.timesX));
    DrawNumber(label.levels, place(label.numberX), {.font = NumberFont::Size34, .align = NumberAlign::Left});
}

void PlayTank::ChkHqMenuUpgrade() {
    for (int unit = 0; unit < kHqCount; ++unit) {
        userData->RefreshHqPreview(unit);
    }
    for (int skill = 0; skill < kSkillCount; ++skill) {
        userData->RefreshSkillPreview(skill);
    }
}

void PlayTank::ChkHeroMenuUpgrade() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        userData->RefreshHeroPreview(slot);
    }
}

// For a level that was not bought in the panel, which may be open all the same.
void PlayTank::ChkHeroMenuUpgradeUnit(int slot) {
    userData->RefreshHeroPreview(slot);
    SetHeroMenuListString(slot);
    if (gamePause.Shows(MenuTab::Tank)) ChkHeroMenuList();
}

void PlayTank::ChkHqMenuMaxUpgrade() {
    for (int unit = 0; unit < kHqCount; ++unit) {
        userData->RefreshHqMaxPreview(unit);
    }
    for (int skill = 0; skill < kSkillCount; ++skill) {
        userData->RefreshSkillMaxPreview(skill);
    }
}

void PlayTank::ChkHeroMenuMaxUpgrade() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        userData->RefreshHeroMaxPreview(slot);
    }
}
