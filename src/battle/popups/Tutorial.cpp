// Three pages of arrows and labels, laid over the real HQ, tank and lab panels.
#include <iterator>

#include "battle/PlayTank.h"

namespace {

// Each value is both a slot in PopupString and a row in kTexts, so a new text must go to the same
// place in both. The five tabs must stay together, because they are reached by counting from
// HqTab.
enum class TutorialText {
    HqExplanation,
    TankExplanation,
    Gold,
    LevelsPerTap,
    Close,
    Attack,
    Level,
    Upgrade,
    HqTab,  // The five tabs, in MenuTab order.
    TankTab,
    LabTab,
    AchieveTab,
    ShopTab,
    TankBook,
    Passive,
    Nation,
    ResearchPoints,
    LabGroups,
    LabEffect,
    LabLevel,
    LabExplanation,
    Count
};

constexpr TextImageStyle kExplanationStyle{32, TextAlign::Left, 860, 0xFFFFEA00, 4};
constexpr TextImageStyle kLabelStyle = PopupStyle(860);
constexpr TextImageStyle kTabStyle{32, TextAlign::Centre, 860, 0xFFFF9000, 4};

// By TutorialText.
constexpr FixedText kTexts[] = {
    {StringId::TutorialHqText, kExplanationStyle},
    {StringId::TutorialTankText, kExplanationStyle},
    {StringId::TutorialGold, kLabelStyle},
    {StringId::TutorialLevelsPerTap, kLabelStyle},
    {StringId::TutorialClose, kLabelStyle},
    {StringId::TutorialAttack, kLabelStyle},
    {StringId::TutorialLevel, kLabelStyle},
    {StringId::TutorialUpgrade, kLabelStyle},
    {StringId::TabHq, kTabStyle},
    {StringId::TabTank, kTabStyle},
    {StringId::TabLab, kTabStyle},
    {StringId::TabAchievement, kTabStyle},
    {StringId::TabShop, kTabStyle},
    {StringId::TutorialTankBook, kLabelStyle},
    {StringId::TutorialPassive, kLabelStyle},
    {StringId::NationLabel, kLabelStyle},
    {StringId::TutorialResearchPoints, kLabelStyle},
    {StringId::TutorialLabGroups, kLabelStyle},
    {StringId::TutorialLabEffect, kLabelStyle},
    {StringId::TutorialLevel, kLabelStyle},
    {StringId::TutorialLabText, kExplanationStyle},
};
// Catches a missing or extra row, but not two rows that have changed places.
static_assert(std::ssize(kTexts) == Index(TutorialText::Count));

// In design units from the middle of the window's lower edge.
struct Label {
    // A text can serve several pages: Gold is written once and has a label on both the HQ and the
    // tank page.
    TutorialPage page;
    TutorialText text;
    float x;
    float y;
};

constexpr float kHeaderY = -868;
constexpr float kRowY = -483;

constexpr Label kLabels[] = {
    {TutorialPage::Hq, TutorialText::Gold, -380, kHeaderY},
    {TutorialPage::Hq, TutorialText::LevelsPerTap, 270, kHeaderY},
    {TutorialPage::Hq, TutorialText::Close, 470, kHeaderY},
    {TutorialPage::Hq, TutorialText::Attack, -187, kRowY},
    {TutorialPage::Hq, TutorialText::Level, 0, kRowY},
    {TutorialPage::Hq, TutorialText::Upgrade, 360, kRowY},

    {TutorialPage::Tank, TutorialText::Gold, -380, kHeaderY},
    {TutorialPage::Tank, TutorialText::TankBook, -110, kHeaderY},
    {TutorialPage::Tank, TutorialText::Passive, -10, kRowY},
    {TutorialPage::Tank, TutorialText::Attack, -200, kRowY},
    {TutorialPage::Tank, TutorialText::Nation, 170, kRowY},
    {TutorialPage::Tank, TutorialText::Upgrade, 360, kRowY},

    {TutorialPage::Lab, TutorialText::ResearchPoints, -380, kHeaderY},
    {TutorialPage::Lab, TutorialText::LabGroups, -5, kHeaderY},
    {TutorialPage::Lab, TutorialText::LabEffect, 12, kRowY},
    {TutorialPage::Lab, TutorialText::LabLevel, -230, kRowY},
    {TutorialPage::Lab, TutorialText::Upgrade, 360, kRowY},
};

// The first page names the tabs, each over its own button. By MenuTab, from the HQ.
constexpr float kTabLabelY[] = {-228, -228, -228, -193, -193};
// The heights are looked up by tab number, so a new tab needs an entry here.
static_assert(std::ssize(kTabLabelY) == kTabCount);

struct Explanation {
    TutorialText text;
    // The upper edge of the text, not its centre. ViewTutorialPopup adds half the height of the
    // finished text, so a longer translation grows downwards from a fixed top.
    float top;
};

// By TutorialPage.
constexpr Explanation kExplanations[] = {
    {TutorialText::HqExplanation, -403},
    {TutorialText::TankExplanation, -363},
    {TutorialText::LabExplanation, -388},
};

// So that one hasty tap too many does not skip a page.
constexpr int kTapGuardFrames = 10;

}  // namespace

// Writes the texts of all three pages at once, so turning a page needs no new init. The page
// itself is not reset here.
void PlayTank::InitTutorialPopup() {
    for (int slot = 0; slot < std::ssize(kTexts); ++slot) {
        WritePopupText(slot, kTexts[slot].id, kTexts[slot].style);
    }
}

void PlayTank::ViewTutorialPopup() {
    // The arrows point at parts of the panel, so nothing is drawn while the panel is away from its
    // place.
    if (panel.panelOffset > 0) return;
    const int page = Index(popup.tutorialPage);
    layer->Draw(PopupTextures[Nth(PopupTexture::Tutorial0, page)], at.Bottom(0, -535));
    for (const Label& label : kLabels) {
        if (label.page != popup.tutorialPage) continue;
        layer->Draw(PopupString[label.text].texture, at.Bottom(label.x, label.y));
    }
    for (int tab = 0; tab < kTabCount && popup.tutorialPage == TutorialPage::Hq; ++tab) {
        // The x comes from the tab's real button, so each name stays over it; the table supplies
        // only the height.
        const float x = MainButtons[Nth(MainButton::HqTab, tab)].pos.x;
        layer->Draw(PopupString[Nth(TutorialText::HqTab, tab)].texture, {x, at.Bottom(0, kTabLabelY[tab]).y});
    }
    const TextRecord& explanation = PopupString[kExplanations[page].text];
    layer->Draw(explanation.texture, at.Bottom(0, kExplanations[page].top + Half(explanation.height)));
}

void PlayTank::TouchTutorialPopup(Point, TouchPhase phase) {
    // The frame count starts again at -1 on each page, so the guard works anew for every page:
    // taps are ignored up to frame 10 and count from frame 11. The back key calls
    // nextTutorialPopup directly and does not pass through the guard.
    if (popup.popupFrame > kTapGuardFrames && ClickedAnywhere(phase)) nextTutorialPopup();
}

void PlayTank::nextTutorialPopup() {
    if (popup.tutorialPage != TutorialPage::Lab) {
        popup.popupFrame = -1;
        popup.tutorialPage = Nth(popup.tutorialPage, 1);
        // Opens the panel that the new page explains. This counts on TutorialPage and MenuTab
        // having the same order: page 1 is Tank and selects the tab after the HQ.
        return SelectTab(Nth(MenuTab::Hq, Index(popup.tutorialPage)));
    }
    DisposePause();
    // Puts every field of the panel back to its default except panelTop, which is carried over.
    panel = {.panelTop = panel.panelTop};
    DisposePopup();
    // The daily reward follows once the last page is closed.
    pendingStep = PendingStep::DailyReward;
    userData->gameData.tutorialDone = true;
}
