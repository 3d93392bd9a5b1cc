// The five cards that compare a list row's value now with its value after the next purchase. Their texts are
// those of the moment at which they opened; only the attack figures follow the game.
#include "battle/PlayTank.h"
#include "battle/TextFormat.h"

namespace {

// Shows the info cards that belong to the rows of the game's lists. An Init method renders the
// texts into these slots, with OpenInfo writing those common to all cards, and popup.popupItem has
// to name the row by then. The View method draws the frame through DrawInfo and then either ready
// texts, by DrawTextInfo, or figures read afresh in each frame, by DrawAttackInfo. Whether the
// next value appears is decided while drawing, from the current level. Touches go through
// TouchInfo, which knows the close button alone.
enum class InfoText {
    Title = 2,
    Name,
    Level,
    Description,
    CurrentCaption,
    CurrentValue,
    NextCaption,
    NextValue,
    Nation,
    Passive,
};

// The left-aligned counterpart of PopupStyle, with a free colour and a fixed wrap width.
constexpr TextImageStyle InfoStyle(std::uint32_t colour, int size = 32) {
    return {size, TextAlign::Left, 600, colour, 4};
}

constexpr TextImageStyle kTitleStyle = InfoStyle(0xFF5B5C95, 40);
constexpr TextImageStyle kNameStyle = InfoStyle(kTextWhite, 40);
// Centred, unlike its neighbours, because the level stands under the icon, at the same x of -334.
constexpr TextImageStyle kLevelStyle = PopupStyle(600);
constexpr TextImageStyle kPlainStyle = InfoStyle(kTextWhite);
constexpr TextImageStyle kCurrentStyle = InfoStyle(0xFF3BAEFE);
constexpr TextImageStyle kNextStyle = InfoStyle(0xFF969696);

// In design units from the middle of the window's lower edge.
constexpr float kColumnX = -200;
// The rows start 40 units to the right of the marker that DrawInfo puts at -270.
constexpr float kRowsX = -230;
constexpr float kDescriptionY = -632;
constexpr float kCurrentCaptionY = -447;
constexpr float kCurrentValueY = -392;
// The next pair repeats the current one 135 units lower: -447 becomes -312, and -392 becomes -257.
constexpr float kNextCaptionY = -312;
constexpr float kNextValueY = -257;

// Leaves Description, CurrentValue and NextValue to the caller. The next caption is rendered even
// for a row at its top level, where the view does not draw it.
void OpenInfo(PlayTank& screen, StringId title, StringId name, int level) {
    screen.EnablePopupButtons(PopupButton::InfoClose);
    screen.WritePopupText(InfoText::Title, title, kTitleStyle);
    screen.WritePopupText(InfoText::Name, name, kNameStyle);
    screen.WritePopupText(
        InfoText::Level, FormatText("%s %d", {screen.layer->getString(StringId::Level), level}), kLevelStyle);
    screen.WritePopupText(InfoText::CurrentCaption, StringId::InfoCurrent, kCurrentStyle);
    screen.WritePopupText(InfoText::NextCaption, StringId::InfoNext, kNextStyle);
}

// `x` is where the text begins, so lines that share it are flush on the left.
void DrawLine(PlayTank& screen, InfoText slot, float x, float y, int opacity = engine::kOpaque) {
    screen.DrawTextRightOf(screen.PopupString[slot], screen.at.Bottom(x, y), opacity);
}

// Everything down to the current value.
void DrawInfo(PlayTank& screen, const engine::TexturePtr& icon) {
    const Layout& at = screen.at;
    // The panel goes first, as everything else lies on it.
    screen.layer->Draw(screen.PopupTextures[PopupTexture::InfoPanel], at.Bottom(0, -532));
    screen.PopupButtons[PopupButton::InfoClose].View(screen.layer);
    DrawLine(screen, InfoText::Title, -380, -832);
    screen.layer->Draw(icon, at.Bottom(-334, -688));
    screen.DrawText(screen.PopupString[InfoText::Level], at.Bottom(-334, -572));
    DrawLine(screen, InfoText::Name, kColumnX, -742);
    screen.layer->Draw(screen.PopupTextures[PopupTexture::InfoMarker], at.Bottom(-270, kCurrentCaptionY));
    DrawLine(screen, InfoText::CurrentCaption, kRowsX, kCurrentCaptionY);
    DrawLine(screen, InfoText::CurrentValue, kRowsX, kCurrentValueY);
}

// A card whose values are texts.
void DrawTextInfo(PlayTank& screen, const engine::TexturePtr& icon, bool hasNext) {
    DrawInfo(screen, icon);
    DrawLine(screen, InfoText::Description, kColumnX, kDescriptionY);
    // At the top level the lower part of the card stays empty, although the slots for it were
    // filled.
    if (!hasNext) return;
    DrawLine(screen, InfoText::NextCaption, kRowsX, kNextCaptionY);
    DrawLine(screen, InfoText::NextValue, kRowsX, kNextValueY);
}

// A card whose values are figures behind the word for attack; for an HQ unit or a tank.
void DrawAttackInfo(PlayTank& screen, const engine::TexturePtr& icon, const auto& unit) {
    // `unit` can be any type with attack, nextAttack and level; HqData and HeroData are passed.
    DrawInfo(screen, icon);
    // The figure follows the word, whose width depends on the language. The word starts at kRowsX,
    // 30 units left of kColumnX, which leaves a gap of 30: a word 120 wide spans -230 to -110, and
    // the figure begins at -80.
    const float figureX = kColumnX + screen.PopupString[InfoText::CurrentValue].width;
    screen.DrawDoubleNumber(unit.attack, screen.at.Bottom(figureX, kCurrentValueY),
                            {.align = NumberAlign::Left});
    if (unit.level >= kMaxUnitLevel) return;
    DrawLine(screen, InfoText::NextCaption, kRowsX, kNextCaptionY);
    // The word for attack is drawn a second time from the same slot, only dimmed. That is why the
    // cards for units and tanks do not write NextValue.
    DrawLine(screen, InfoText::CurrentValue, kRowsX, kNextValueY, kDimOpacity);
    screen.DrawDoubleNumber(unit.nextAttack, screen.at.Bottom(figureX, kNextValueY),
                            {.align = NumberAlign::Left, .opacity = kDimOpacity});
}

void TouchInfo(PlayTank& screen, engine::Point point, TouchPhase phase) {
    if (screen.Clicked(screen.PopupButtons[PopupButton::InfoClose], point, phase)) screen.DisposePopup();
}

}  // namespace

void PlayTank::InitHqInfoPopup() {
    const int unit = popup.popupItem;
    // The string ids of the HQ units run downwards, so the index is subtracted: unit 2 has its
    // name two ids before HqUnitName0. The skills, tanks and labs below count upwards.
    OpenInfo(*this, StringId::HqInfoTitle, StringId::HqUnitName0 - unit, userData->hqData[unit].level);
    // A unit not yet bought has no description. The view tests the level as well, so the slot is
    // not drawn at level 0.
    if (userData->hqData[unit].level > 0) {
        const std::string_view format = layer->getString(StringId::HqUnitDescription0 - unit);
        WritePopupText(InfoText::Description, FormatText(format, {userData->getHqNeedTab(unit)}),
                       kCurrentStyle);
    }
    WritePopupText(InfoText::CurrentValue, StringId::Attack, kPlainStyle);
}

void PlayTank::ViewHqInfoPopup() {
    const HqData& unit = userData->hqData[popup.popupItem];
    DrawAttackInfo(*this, HqIcons[Nth(HqIcon::Unit0, popup.popupItem)], unit);
    if (unit.level > 0) DrawLine(*this, InfoText::Description, kColumnX, -612);
}

void PlayTank::TouchHqInfoPopup(Point point, TouchPhase phase) {
    TouchInfo(*this, point, phase);
}

void PlayTank::InitSkillInfoPopup() {
    const int skill = popup.popupItem;
    const SkillData& data = userData->skillData[skill];
    OpenInfo(*this, StringId::SkillInfoTitle, StringId::SkillName0 + skill, data.level);
    WritePopupText(InfoText::Description, SkillText(StringId::SkillDescription0, skill, data.effect),
                   kCurrentStyle);
    // Both values use the same wording, SkillValue0 plus the skill, and differ in the effect put
    // into it and in the style.
    WritePopupText(InfoText::CurrentValue, SkillText(StringId::SkillValue0, skill, data.effect),
                   kCurrentStyle);
    WritePopupText(InfoText::NextValue, SkillText(StringId::SkillValue0, skill, data.nextEffect), kNextStyle);
}

void PlayTank::ViewSkillInfoPopup() {
    const int skill = popup.popupItem;
    // The level is read in each frame, so the next value disappears once the skill reaches its
    // limit, while the texts stay as they were rendered.
    DrawTextInfo(*this, HqIcons[Nth(HqIcon::Skill0, skill)],
                 userData->skillData[skill].level < kMaxSkillLevel);
}

void PlayTank::TouchSkillInfoPopup(Point point, TouchPhase phase) {
    TouchInfo(*this, point, phase);
}

void PlayTank::InitPromotionInfoPopup() {
    // The number of medals takes the place of a level on this card.
    OpenInfo(*this, StringId::PromotionInfoTitle, StringId::Promotion, userData->gameData.medals);
    WritePopupText(InfoText::Description, StringId::PromotionDescription, kCurrentStyle);
    // The present bonus is asked for with 0 and the next with promotionMedals, so the argument
    // stands for what a promotion would add.
    WritePopupText(InfoText::CurrentValue, MedalBonusText(0), kCurrentStyle);
    WritePopupText(InfoText::NextValue, MedalBonusText(userData->promotionMedals), kNextStyle);
}

void PlayTank::ViewPromotionInfoPopup() {
    // There is always a next value here; no upper limit is tested.
    DrawTextInfo(*this, HqIcons[HqIcon::Promotion], true);
}

void PlayTank::TouchPromotionInfoPopup(Point point, TouchPhase phase) {
    TouchInfo(*this, point, phase);
}

void PlayTank::InitHeroInfoPopup() {
    const HeroData& slot = userData->heroData[popup.popupItem];
    // Two indices meet here: popupItem is the slot, which has the level and the attack, and
    // tankRow is the tank in it, which selects names, texts and icon. If slot 1 holds row 7, the
    // card shows TankName0 + 7 with the level of slot 1.
    const int row = slot.tankRow;
    OpenInfo(*this, StringId::TankInfoTitle, StringId::TankName0 + row, slot.level);
    WritePopupText(InfoText::Nation, UserData::getTextIndexNation(userData->heroReadData[row].nation),
                   kCurrentStyle);
    WritePopupText(InfoText::Passive, StringId::PassiveName0 + row, kCurrentStyle);
    WritePopupText(InfoText::Description, StringId::PassiveText0 + row, kCurrentStyle);
    WritePopupText(InfoText::CurrentValue, StringId::Attack, kPlainStyle);
}

void PlayTank::ViewHeroInfoPopup() {
    constexpr float kBadgeX = -178;
    constexpr float kTextX = -140;
    const HeroData& slot = userData->heroData[popup.popupItem];
    const HeroReadData& tank = userData->TankOf(popup.popupItem);
    DrawAttackInfo(*this, TankIcons[slot.tankRow], slot);
    // Nation and passive each get a line with a badge, 55 units apart. The description therefore
    // sits lower than on the other cards and lines up with the text beside the badges, at kTextX.
    layer->Draw(AttribIcons[tank.nation], at.Bottom(kBadgeX, -691));
    DrawLine(*this, InfoText::Nation, kTextX, -691);
    layer->Draw(AttribIcons[tank.passiveIcon], at.Bottom(kBadgeX, -636));
    DrawLine(*this, InfoText::Passive, kTextX, -636);
    DrawLine(*this, InfoText::Description, kTextX, -570);
}

void PlayTank::TouchHeroInfoPopup(Point point, TouchPhase phase) {
    TouchInfo(*this, point, phase);
}

void PlayTank::InitLabInfoPopup() {
    // popupItem is a position in the list, which labOrder turns into a lab; if labOrder[0] is 12,
    // the first row opens lab 12. The result is kept in popup, so the view stays with this lab
    // even if the order changes while the card is open.
    const int lab = popup.labInfoLab = userData->labOrder[popup.popupItem];
    // A second index, used for the names, the descriptions and the icons. The lab's data and its
    // effect text go by `lab` instead, so the two must not be swapped.
    const int dense = popup.labInfoIcon = UserData::getLab_30(lab);
    const LabData& data = userData->labData[lab];
    OpenInfo(*this, StringId::LabInfoTitle, StringId::LabName0 + dense, data.level);
    WritePopupText(InfoText::Description, StringId::LabDescription0 + dense, kCurrentStyle);
    WritePopupText(InfoText::CurrentValue, LabEffectText(lab, data.value), kPlainStyle);
    WritePopupText(InfoText::NextValue, LabEffectText(lab, userData->labReadData[lab].effectnum), kNextStyle);
}

void PlayTank::ViewLabInfoPopup() {
    const LabData& lab = userData->labData[popup.labInfoLab];
    // Each lab carries its own number of levels, whereas the skills share one limit.
    DrawTextInfo(*this, LabIcons[popup.labInfoIcon], lab.level < lab.levels);
}

void PlayTank::TouchLabInfoPopup(Point point, TouchPhase phase) {
    TouchInfo(*this, point, phase);
}
