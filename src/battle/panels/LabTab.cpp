// The labs' panel. It lists the labs that promotions have granted, in labOrder.
#include <iterator>

#include "battle/TextFormat.h"
#include "battle/panels/RowFrame.h"
#include "data/Saturate.h"

namespace {

// The three groups of the list, each with the header button that leads to it.
struct Group {
    MainButton button;
    PlayText caption;
    // A pointer to the member rather than a value, so that each use reads the group's current
    // count.
    int UserData::*count;
};

// The order must match that of the groups in labOrder, because TouchLabPause adds up the counts to
// find where each group starts.
constexpr Group kGroups[] = {
    {MainButton::Header0, PlayText::LabGroupHq, &UserData::labCountHq},
    {MainButton::Header1, PlayText::LabGroupTank, &UserData::labCountTank},
    {MainButton::Header2, PlayText::LabGroupGeneral, &UserData::labCountNormal},
};

// These labs save an HQ unit some taps, and their text tells how many it still needs.
struct TapLab {
    LabIndex lab;
    HqUnit unit;
};

constexpr TapLab kTapLabs[] = {
    {LabGiantCannonTaps, HqGiantCannon},
    {LabHeavyCannonTaps, HqHeavyCannons},
    {LabMediumCannonTaps, HqMediumCannons},
    {LabLightCannonTaps, HqLightCannons},
};

RowState StateOf(const UserData& data, int lab) {
    const LabData& state = data.labData[lab];
    if (state.level == 0) return RowStateLocked;
    // The top level belongs to the lab itself and is tested before the points, so a finished lab
    // does not ask for more.
    if (state.level >= state.levels) return RowStateMax;
    return ReadyIf(data.useAblePoint(data.labReadData[lab].researchPoint));
}

void DrawRow(PlayTank& screen, const RowFrame& frame) {
    const MenuRow& row = frame.row;
    // Two numbers are in play: lab indexes the game data, while row.itemId is the dense number
    // under which names, icons and effect texts are stored.
    const int lab = screen.userData->labOrder[frame.position];
    const LabData& state = screen.userData->labData[lab];
    frame.DrawPlates({.isNew = state.isNew});
    frame.DrawName(screen.LabNameImages[row.itemId]);
    frame.DrawLevel(state.level);
    frame.DrawDetail(screen.MenuString[Nth(MenuText::LabEffect0, row.itemId)]);
    if (row.state != RowStateMax) {
        frame.DrawCurrency(Ui::ResearchPoint, row.state == RowStateShort);
        frame.DrawCount(screen.userData->labReadData[lab].researchPoint);
    }
    if (row.state == RowStateShort) {
        // A row short of points shows a dimmed fixed caption in place of its upgrade label.
        frame.DrawCaption(UiLabel::NeedPoints, RowFrame::kCaptionLine, kDimOpacity);
    } else {
        frame.DrawCaption(row.label);
    }
}

void Research(PlayTank& screen, int position) {
    UserData& data = *screen.userData;
    const int lab = data.labOrder[position];
    screen.sound->PlayEffectSound(SoundEffectId::LabLevelUp);
    screen.SetInstanceMessage(StringId::MessageResearchDone);
    // When the points are refused, the level, the mark and the save file stay untouched.
    if (!screen.UsePoint(data.labReadData[lab].researchPoint)) return;
    data.labData[lab].isNew = false;
    data.upgradeLabUnit(lab);
    // The row label is addressed by position but the effect text by lab. Both read the state after
    // the upgrade, so they must come after it.
    screen.SetLabMenuListString(position);
    screen.SetLabString(true, lab);
    screen.menuRows[position].StartFlash();
    data.Save();
}

}  // namespace

void PlayTank::InitLabPause() {
    StartMenuList();
    for (int position = 0; position < userData->ResearchedLabCount(); ++position) {
        const int dense = UserData::getLab_30(userData->labOrder[position]);
        AddMenuRow(dense, LabIcons[dense], Ui::GreenButton);
        SetLabMenuListString(position);
    }
}

void PlayTank::ChkLabMenuList() {
    for (int position = 0; position < std::ssize(menuRows); ++position) {
        // The lookup goes by position, not by itemId, because itemId holds the dense number and
        // labData is indexed by lab.
        menuRows[position].state = StateOf(*userData, userData->labOrder[position]);
    }
}

void PlayTank::ViewLabMenuList() {
    RowFrame::DrawList(*this, DrawRow);
}

void PlayTank::ViewLabPause() {
    ViewBalance(Ui::ResearchPoint);
    for (const Group& group : kGroups) {
        ViewHeaderButton(group.button, group.caption);
    }
    // The notice has fixed places on the screen, so it waits until the panel has stopped sliding.
    // It appears only while no lab has been granted.
    if (panel.panelOffset > 0 || !menuRows.empty()) return;
    layer->Draw(UiTextures[Ui::RowMargin], at.Bottom(0, -637));
    DrawText(PlayString[PlayText::LabListEmpty], at.Bottom(0, -537));
}

bool PlayTank::TouchLabPause(Point point, TouchPhase phase) {
    int groupStart = 0;
    for (const Group& group : kGroups) {
        const int count = userData->*group.count;
        if (Clicked(MainButtons[group.button], point, phase)) {
            // With counts of 2, 3 and 1 the groups start at rows 0, 2 and 5. An empty group has no
            // row to glide to, but its button still consumes the tap.
            if (count > 0) GlideToRow(groupStart);
            return true;
        }
        groupStart += count;
    }
    const auto [target, position] = TouchRows(point, phase);
    // The popup is given the position in the list, not the lab number.
    if (target == RowTap::Icon) OpenItemPopup(PopupId::LabInfo, position);
    if (target == RowTap::Action) Research(*this, position);
    return target == RowTap::Action;
}

void PlayTank::SetLabMenuListString(int row) {
    if (!gamePause.Shows(MenuTab::Lab)) return;
    const LabData& state = userData->labData[userData->labOrder[row]];
    menuRows[row].label = UpgradeLabel(state.level, state.levels);
}

// A slot holds one picture, so it is renewed whether or not the caller asks for that.
void PlayTank::SetLabString(bool /*renew*/, int lab) {
    RenderSlot(MenuString[Nth(MenuText::LabEffect0, UserData::getLab_30(lab))],
               LabEffectText(lab, userData->labData[lab].value), kRowDetailStyle);
}

// The value is a parameter, so the text can also be made for a level other than the current one.
std::string PlayTank::LabEffectText(int lab, float value) {
    const std::string_view label = layer->getString(StringId::LabEffect0 + UserData::getLab_30(lab));
    for (const auto& [tapLab, unit] : kTapLabs) {
        if (tapLab != lab) continue;
        // A unit that has not been built has no count of its own yet.
        const int own = userData->hqData[unit].tapsNeeded;
        const int taps = own >= 1 ? own : userData->hqReadData[unit].atktapmax;
        // For these labs the value is a number of taps saved: 20 taps and a value of 3 show 17.
        return FormatText("%s %d", {label, Truncate(static_cast<float>(taps) - value)});
    }
    return FormatText("%s %.2f", {label, double{value}});
}
