/*
 * Draws the rows of a tab panel that are in view and trims what has slid up under the header.
 * DrawList walks menuRows, works out how much of each row the header hides, stores that in the
 * screen's list as clipTop and clipBottom, and hands a temporary frame to the tab's callback. The
 * callback then calls the Draw methods, some of which read those two values, so they fit only the
 * row being drawn. Pictures are cut at a line, while texts are drawn whole or not at all.
 */
#include "battle/panels/RowFrame.h"

#include <algorithm>
#include <iterator>

namespace {

// In design units above the top of the list: where pictures are cut, and where texts vanish. The header
// covers both lines.
constexpr float kCutLine = 60;
constexpr float kTextLine = 30;

// These two lines vanish a little later than their place says.
constexpr float kLevelVanishLine = 8;
constexpr float kLockVanishLine = 50;

constexpr float kMarginY = 184;
// Measured from listUpper, where the first row already rests 104 units down, so the list has to be
// pulled by more than 96 units.
constexpr float kTopMarginFrom = 200;  // How far the first row must have been pulled down.
constexpr int kFlashStep = 20;
constexpr engine::Color kGrey{150, 150, 150};
constexpr NumberStyle kFromLeft{.align = NumberAlign::Left};

// What is left of a picture when its top is cut off.
struct Piece {
    engine::Point centre;
    engine::Rect rect;
};

// Cuts from the top and keeps the bottom edge in place by moving the centre down half the cut. A
// picture 210 high with a cut of 65 is left 145 high with its centre 32.5 lower, so its bottom
// edge stays 105 below the old centre.
Piece Below(float cut, engine::Size size, engine::Point centre, const Layout& at) {
    if (cut <= 0) return {centre, {}};
    return {centre + at.Offset(0, cut / 2), {0, cut, size.width, size.height - cut}};
}

}  // namespace

void RowFrame::DrawList(PlayTank& screen, Contents contents) {
    MenuListScroll& list = screen.list;
    for (int position = 0; position < std::ssize(screen.menuRows); ++position) {
        const RowFrame frame(screen, position);
        if (!frame.IsInView()) continue;
        const float cutY = (list.listUpper - frame.row.y) / screen.at.scale - kCutLine;
        // With the row's centre 20 units above listUpper, cutY is 20 - 60 = -40, so the slot loses
        // 105 - 40 = 65 units, and the icon and button lose 80 - 40 = 40.
        list.clipTop = std::max(cutY + kRowSize.height / 2, 0.0F);
        list.clipBottom = std::max(cutY + kRowActionSize.height / 2, 0.0F);
        if (list.overscroll) frame.DrawMargins();
        contents(screen, frame);
    }
}

bool RowFrame::IsInView() const {
    // A row is dropped once its centre is more than 105 units above listUpper. At that limit the
    // cuts are 150 of 210 and 125 of 160, so what Below leaves still has a positive height.
    return row.y >= screen.list.listUpper - kRowSize.height / 2 * screen.at.scale &&
           At(0, 0).y <= screen.at.screenH;
}

// Compares resting positions, without panelOffset. The name at -55 goes when the row's centre is
// 25 units below listUpper, long before the detail line at 60.
bool RowFrame::Shows(float line) const {
    return row.y + line * screen.at.scale > screen.list.listUpper - kTextLine * screen.at.scale;
}

bool RowFrame::ShowsLevelLine() const {
    return Shows(kLevelVanishLine);
}

RowFrame::Point RowFrame::At(float x, float y) const {
    return Point{screen.at.screenW / 2, row.y} + screen.at.Offset(x, screen.panel.panelOffset + y);
}

// They fill the gap beyond either end of a list that has been pulled as far as it goes.
void RowFrame::DrawMargins() const {
    const engine::TexturePtr& margin = screen.UiTextures[Ui::RowMargin];
    const auto count = std::ssize(screen.menuRows);
    if (position == 0 && row.y > screen.list.listUpper + kTopMarginFrom * screen.at.scale) {
        screen.layer->Draw(margin, At(0, -kMarginY));
    }
    if (position == count - 1 && count >= kVisibleRows) screen.layer->Draw(margin, At(0, kMarginY));
}

void RowFrame::DrawPlates(const RowLook& look) const {
    const bool locked = row.state == RowStateLocked;
    const Piece slot = Below(screen.list.clipTop, kRowSize, At(0, 0), screen.at);
    screen.layer->Draw(screen.UiTextures[locked ? Ui::RowSlotLocked : Ui::RowSlot], slot.centre, 1,
                       slot.rect);
    const Piece icon = Below(screen.list.clipBottom, kRowIconSize, At(kRowIconX, 0), screen.at);
    screen.layer->Alpha_Effect(row.icon.texture, icon.centre, 0, locked ? kDimOpacity : engine::kOpaque, 1,
                               false, false, icon.rect);
    DrawButton(locked ? Ui::DisabledButton : look.button);

    // The flash and the badge are drawn uncut, so a row that is even partly hidden goes without
    // them. Its flash counter stands still meanwhile and resumes when the row is whole again.
    if (screen.list.clipTop > 0) return;
    if (row.flash != MenuRow::kNoFlash && !locked) DrawFlash(look.flash);
    if (look.isNew) screen.drawNewNotice(OnButton(102, -60));
}

void RowFrame::DrawButton(std::optional<Ui> standIn) const {
    const Piece piece = Below(screen.list.clipBottom, kRowActionSize, OnButton(0, 0), screen.at);
    const engine::TexturePtr& picture = screen.UiTextures[standIn.value_or(row.actionTexture)];
    const bool ready = row.state == RowStateReady;
    if (standIn || (ready && screen.list.clipTop > 0)) {
        screen.layer->Draw(picture, piece.centre, 1, piece.rect);
    } else if (ready && screen.panel.panelOffset <= 0) {
        row.action.View(screen.layer);
    } else {
        screen.layer->DrawSetColorImage(picture, piece.centre, kGrey, 1, piece.rect);
    }
}

void RowFrame::DrawFlash(Ui picture) const {
    screen.layer->Alpha_Effect(screen.UiTextures[picture], At(-188, 0), 0, engine::kOpaque - row.flash);
    // row is a reference, so a const method can move the counter. It runs 0, 20 and on to 240, and
    // the next step ends it, which makes thirteen draws if kOpaque is 255.
    row.flash += kFlashStep;
    if (row.flash > engine::kOpaque) row.flash = MenuRow::kNoFlash;
}

void RowFrame::DrawLock() const {
    if (Shows(kLockVanishLine)) screen.layer->Draw(screen.UiTextures[Ui::Lock], At(kRowIconX + 72, 45));
}

void RowFrame::DrawName(const TextImage& name) const {
    if (!Shows(kNameLine)) return;
    screen.DrawTextRightOf(name, At(kTextLeft, kNameLine),
                           row.state == RowStateLocked ? kDimOpacity : engine::kOpaque);
}

RowFrame::Point RowFrame::DrawLabel(UiLabel label, float line) const {
    const TextImage& text = screen.UiLabelImages[label];
    screen.DrawTextRightOf(text, At(kTextLeft, line));
    return At(kTextLeft + text.width + 20, line);
}

void RowFrame::DrawLevel(int level) const {
    if (ShowsLevelLine()) screen.DrawNumber(level, DrawLabel(UiLabel::Level, kLevelLine), kFromLeft);
}

void RowFrame::DrawAttack(double attack) const {
    if (!Shows(kDetailLine)) return;
    screen.DrawDoubleNumber(attack, DrawLabel(UiLabel::Attack, kDetailLine), kFromLeft);
}

void RowFrame::DrawDetail(const TextImage& text) const {
    if (Shows(kDetailLine)) screen.DrawTextRightOf(text, At(kTextLeft, kDetailLine));
}

void RowFrame::DrawCurrency(Ui icon, bool grey) const {
    if (!Shows(kPriceLine)) return;
    screen.layer->DrawSetColorImage(screen.UiTextures[icon], OnButton(-108, kPriceLine),
                                    grey ? kGrey : engine::Color{});
}

void RowFrame::DrawCount(int count) const {
    if (Shows(kPriceLine)) screen.DrawNumber(count, OnButton(0, kPriceLine));
}

void RowFrame::DrawGoldPrice(double price) const {
    if (row.state != RowStateReady && row.state != RowStateShort) return;
    DrawCurrency(Ui::Gold, row.state == RowStateShort);
    if (Shows(kPriceLine)) screen.DrawDoubleNumber(price, OnButton(0, kPriceLine));
}

void RowFrame::DrawCaption(UiLabel caption, float y, int opacity) const {
    // Tests the caption line rather than y, so a caption set lower, at kLowCaptionY, vanishes at
    // the same moment as one at 0.
    if (Shows(kCaptionLine)) screen.DrawText(screen.UiLabelImages[caption], OnButton(0, y), opacity);
}

void RowFrame::DrawUpgradeCaption(int unlockStage) const {
    if (row.state == RowStateReady || row.state == RowStateMax) {
        DrawCaption(row.label);
    } else if (row.state == RowStateShort) {
        DrawCaption(UiLabel::NeedGold, kCaptionLine, kDimOpacity);
    } else if (row.state == RowStateLocked && Shows(kCaptionLine)) {
        const TextImage& stage = screen.UiLabelImages[UiLabel::UnlockStage];
        // Leaves 15 units between number and word: for a word 100 wide the number ends at -45, and
        // the word, centred on 20, starts at -30.
        screen.DrawNumber(unlockStage, OnButton(5 - Half(stage.width), kCaptionLine),
                          {.align = NumberAlign::Right, .opacity = kDimOpacity});
        screen.DrawText(stage, OnButton(20, kCaptionLine));
    }
}

void RowFrame::DrawAttackGain(double gain) const {
    if (!ShowsGain()) return;
    screen.DrawDoubleNumber(gain, OnButton(0, kGainLine), {.decoration = NumberDecoration::Plus});
}
