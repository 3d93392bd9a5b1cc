// Draws the rows of a tab panel. The frame knows where everything goes and what the header hides; the tab
// says what goes there. Offsets are design units, with y from the row's centre line.
#pragma once

#include <optional>

#include "battle/PlayTank.h"

struct RowLook {
    bool isNew = false;
    Ui flash = Ui::UpgradeFlash;
    std::optional<Ui> button{};  // Shown in place of the row's own button, and never grey.
};

class RowFrame {
public:
    using Point = engine::Point;
    using Contents = void (*)(PlayTank& screen, const RowFrame& frame);

    // The three lines of text on the left, and the three on the action button.
    static constexpr float kNameLine = -55;
    static constexpr float kLevelLine = 6;
    static constexpr float kDetailLine = 60;
    static constexpr float kPriceLine = -57;
    static constexpr float kCaptionLine = 0;
    static constexpr float kGainLine = 57;
    // Where the caption stands on a button that has no line for a gain.
    static constexpr float kLowCaptionY = 25;
    static constexpr float kTextLeft = -320;

    // Has `contents` draw each row that is in view. It begins with DrawPlates.
    static void DrawList(PlayTank& screen, Contents contents);

    // False once this line has gone under the header.
    bool Shows(float line) const;
    bool ShowsLevelLine() const;
    // From the middle of the window, and from the middle of the action button.
    Point At(float x, float y) const;
    Point OnButton(float x, float y) const { return At(kRowActionX + x, y); }

    // The row's background, icon and button, with the flash and the badge.
    void DrawPlates(const RowLook& look) const;
    void DrawLock() const;

    void DrawName(const TextImage& name) const;
    void DrawLevel(int level) const;
    void DrawAttack(double attack) const;
    void DrawDetail(const TextImage& text) const;

    // The price line of a button: a currency's icon, and a count.
    void DrawCurrency(Ui icon, bool grey = false) const;
    void DrawCount(int count) const;
    void DrawGoldPrice(double price) const;
    void DrawCaption(UiLabel caption, float y = kCaptionLine, int opacity = engine::kOpaque) const;
    // The caption of what is bought with gold, or what keeps it from being bought.
    void DrawUpgradeCaption(int unlockStage) const;
    // Only a ready row says what its purchase adds.
    bool ShowsGain() const { return row.state == RowStateReady && Shows(kGainLine); }
    void DrawAttackGain(double gain) const;

    MenuRow& row;
    const int position;

private:
    RowFrame(PlayTank& playTank, int listPosition)
        : row(playTank.menuRows[listPosition]), position(listPosition), screen(playTank) {}

    bool IsInView() const;
    void DrawMargins() const;
    void DrawButton(std::optional<Ui> standIn) const;
    void DrawFlash(Ui picture) const;
    // Draws the label, and returns the place of the first digit after it.
    Point DrawLabel(UiLabel label, float line) const;

    PlayTank& screen;
};
