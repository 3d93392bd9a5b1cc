// The pieces that the tabs make their headers of.
#include "battle/PlayTank.h"

PlayTank::Point PlayTank::PanelPoint(float dx, float dy) const {
    return Point{at.screenW / 2, panel.panelTop} + at.Offset(dx, panel.panelOffset + dy);
}

// `currency` is the icon of gold, gems or research points.
void PlayTank::ViewBalance(Ui currency) {
    constexpr NumberStyle kLarge{.font = NumberFont::Size34};
    const Point icon = PanelPoint(-496, 31);
    const Point number = PanelPoint(-376, 31);
    if (currency == Ui::Gold) {
        layer->Draw(UiTextures[currency], icon, Throb(gain.goldPending > 0));
        DrawDoubleNumber(ShownGold(), number, kLarge);
    } else if (currency == Ui::Gem) {
        layer->Draw(UiTextures[currency], icon, Throb(gain.gemPending > 0));
        DrawNumber(ShownGems(), number, kLarge);
    } else {
        layer->Draw(UiTextures[currency], icon);
        DrawNumber(userData->gameData.researchPoints, number, kLarge);
    }
}

// The button itself stays where the open panel has it, so its picture rides along in its place.
void PlayTank::ViewSlidingButton(MainButton button) {
    CButton& shown = MainButtons[button];
    if (panel.panelOffset <= 0) return shown.View(layer);
    layer->Draw(shown.texture, shown.pos + at.Offset(0, panel.panelOffset));
}

// These appear once the panel stands still.
void PlayTank::ViewHeaderButton(MainButton button, PlayText caption) {
    if (panel.panelOffset > 0) return;
    MainButtons[button].View(layer);
    DrawText(PlayString[caption], MainButtons[button].pos + at.Offset(0, -3));
}
