// Rendering texts through the host, and the texts that are rendered once, while loading.
#include <algorithm>
#include <iterator>

#include "battle/PlayTank.h"
#include "host/Util.h"

namespace {

constexpr TextImageStyle kHeaderButton{24, TextAlign::Centre, 150, kTextWhite, 2};
constexpr TextImageStyle kFiller{32, TextAlign::Centre, 200, kTextWhite, 2};
constexpr TextImageStyle kCaption{32, TextAlign::Centre, 250, kTextWhite, 4};
constexpr TextImageStyle kGreyCaption{32, TextAlign::Centre, 250, kTextGrey, 4};
constexpr TextImageStyle kBlueCaption{32, TextAlign::Centre, 250, kTextBlue, 4};
constexpr TextImageStyle kWideCaption{32, TextAlign::Centre, 500, kTextWhite, 4};
constexpr TextImageStyle kWideBlueCaption{32, TextAlign::Centre, 500, kTextBlue, 4};
constexpr TextImageStyle kAchieveGoal{32, TextAlign::Left, 400, kTextBlue, 4};

// By PlayText. The first three are written to later; the boss clock's caption is the same in all languages.
constexpr FixedText kPlayTexts[] = {
    {StringId::TabTank, {}},
    {StringId::TabTank, {}},
    {StringId::TabTank, {}},
    {StringId::TankBook, kHeaderButton},
    {StringId::LabGroupHq, kHeaderButton},
    {StringId::LabGroupTank, kHeaderButton},
    {StringId::LabGroupGeneral, kHeaderButton},
    {StringId::ServiceAchievements, kHeaderButton},
    {StringId::ShopGroupBoosts, kHeaderButton},
    {StringId::ShopGroupMiddle, kHeaderButton},
    {StringId::ShopGroupLocks, kHeaderButton},
    {StringId::LabListEmpty, {32, TextAlign::Centre, 900, kTextGrey, 4}},
    {StringId{}, {20, TextAlign::Centre, 150, kTextGrey, 4}},
    {StringId::ShopFiller0, kFiller},
    {StringId::ShopFiller0 + 3, kFiller},
    {StringId::ShopFiller0 + 6, kFiller},
    {StringId::ShopFiller0 + 9, kFiller},
    {StringId::ShopFiller0 + 12, kFiller},
    {StringId::Leaderboard, kHeaderButton},
    {StringId::ShopLastFiller, {32, TextAlign::Centre, 300, kTextWhite, 2}},
};
// Checks the number of rows, not their order: two swapped rows still compile and show each other's
// text.
static_assert(std::ssize(kPlayTexts) == Index(PlayText::Count));

// By UiLabel.
constexpr FixedText kUiLabels[] = {
    {StringId::Buy, kCaption},
    {StringId::Upgrade, kCaption},
    {StringId::Stage, kGreyCaption},
    {StringId::MaxLevel, kGreyCaption},
    {StringId::Claim, kCaption},
    {StringId::AchievementComplete, kCaption},
    {StringId::UseItem, kCaption},
    {StringId::NotEnoughGems, kCaption},
    {StringId::ReleaseLock, kCaption},
    {StringId::Promotion, kCaption},
    {StringId::Level, {32, TextAlign::Left, 500, kTextWhite, 4}},
    {StringId::Attack, kRowDetailStyle},
    {StringId::ShopName0, kWideCaption},
    {StringId::TankLockDescription, kWideBlueCaption},
    {StringId::Promotion, kWideCaption},
    {StringId::SkillDescription0, kWideBlueCaption},
    {StringId::SkillDescription0 + 1, kWideBlueCaption},
    {StringId::SkillDescription0 + 2, kWideBlueCaption},
    {StringId::NotEnoughGold, kBlueCaption},
    {StringId::NotEnoughResearchPoints, kBlueCaption},
};
static_assert(std::ssize(kUiLabels) == Index(UiLabel::Count));

}  // namespace

engine::Bytes PlayTank::getImageTextData(std::string_view text, const TextImageStyle& style) {
    return RenderTextImage(text, style);
}

// The length, width and height getters take no argument that names a picture, so they are read
// right after the rendering and before any other text is rendered.
TextImage PlayTank::RenderText(std::string_view text, const TextImageStyle& style) {
    TextureList rendered;
    const engine::Bytes image = getImageTextData(text, style);
    layer->ConvertTexture(rendered, image, Util::GetImageTextLength());
    return {rendered[0], Util::GetImageTextWidth(), Util::GetImageTextHeight()};
}

TextImage PlayTank::RenderText(StringId id, const TextImageStyle& style) {
    return RenderText(layer->getString(id), style);
}

// Renders slot.text and not the argument, so the picture shows the text as cut to maxBytes. The
// cast assigns just the texture and size, and leaves the slot's text and limit alone.
void PlayTank::RenderSlot(TextRecord& slot, std::string_view text, const TextImageStyle& style) {
    slot.SetText(text);
    static_cast<TextImage&>(slot) = RenderText(slot.text, style);
}

// The other Draw methods end here, so textOffsetY is added once, in this place; adding it in a
// caller would shift the text twice.
void PlayTank::DrawText(const TextImage& text, Point centre, int opacity) {
    layer->Alpha_Effect(text.texture, centre + at.Offset(0, textOffsetY), 0, opacity);
}

// Alpha_Effect is given a centre, so the left edge is moved by half the width: a picture 120 wide
// is drawn around a point 60 units right of the anchor.
void PlayTank::DrawTextRightOf(const TextImage& text, Point left, int opacity) {
    DrawText(text, left + at.Offset(Half(text.width), 0), opacity);
}

void PlayTank::DrawTextLeftOf(const TextImage& text, Point right) {
    DrawText(text, right - at.Offset(Half(text.width), 0));
}

void PlayTank::DrawTextBelow(const TextImage& text, Point top) {
    DrawText(text, top + at.Offset(0, Half(text.height)));
}

// The limits of the long popup slots are raised before any text goes in, because SetText cuts with
// the limit of the moment. Achievement and lab texts depend on userData, which has to be filled
// before this runs.
void PlayTank::loadStringData() {
    // Until a slot is first rendered it holds a coin, with no size.
    const auto reserve = [this](auto& slots) {
        for (TextRecord& slot : slots) {
            slot.texture = UiTextures[Ui::Gold];
        }
    };
    reserve(PlayString);
    reserve(PopupString);
    reserve(MenuString);
    reserve(messages);
    for (int slot : kLongPopupSlots) {
        PopupString[slot].maxBytes = TextRecord::kLongText;
    }
    for (int slot = 0; slot < std::ssize(kPlayTexts); ++slot) {
        SetPlayString(PlayText{slot}, kPlayTexts[slot].id);
    }
    for (int kind = 0; kind < kAchieveKindCount; ++kind) {
        SetAchieveString(false, kind);
    }
    // The smaller count keeps the loop to kLabCount positions, however many labs are reported as
    // researched. labOrder turns a position into the lab's number.
    for (int position = 0; position < std::min(userData->ResearchedLabCount(), kLabCount); ++position) {
        SetLabString(true, userData->labOrder[position]);
    }
}

void PlayTank::SetPlayString(PlayText slot, StringId id) {
    // The table's id for this slot is empty and is not looked up.
    const std::string_view text = slot == PlayText::BossTime ? "time" : layer->getString(id);
    // EnemyName, Number and Analytics get their text but no picture, so the empty styles in their
    // rows are never used. Moving one of them in PlayText changes which slots this comparison
    // covers.
    if (slot <= PlayText::Analytics) return PlayString[slot].SetText(text);
    RenderSlot(PlayString[slot], text, kPlayTexts[Index(slot)].style);
}

// Fills HqLabelImages with units, then skills, then the promotion, the order that HqIcon has too.
// A skill's name is therefore at kHqCount + skill. Append only adds at the end, so a second call
// would leave the first pictures in their places.
void PlayTank::LoadUnitNames() {
    for (int unit = 0; unit < kHqCount; ++unit) {
        // The unit names' ids run downwards: unit 2 has HqUnitName0 - 2.
        HqLabelImages.Append(RenderText(StringId::HqUnitName0 - unit, kRowNameStyle));
    }
    for (int skill = 0; skill < kSkillCount; ++skill) {
        HqLabelImages.Append(RenderText(StringId::SkillName0 + skill, kRowNameStyle));
    }
    HqLabelImages.Append(RenderText(StringId::Promotion, kRowNameStyle));
    // Tank names are found by row, and their number comes from heroCount, which must be set by
    // now.
    for (int row = 0; row < userData->heroCount; ++row) {
        TankNameImages.Append(RenderText(StringId::TankName0 + row, kRowNameStyle));
    }
}

void PlayTank::LoadLabNames() {
    for (int lab = 0; lab < kLabCount; ++lab) {
        LabNameImages.Append(RenderText(StringId::LabName0 + lab, kRowNameStyle));
    }
}

// Names come first and goals after them, so the goal of a kind is at kAchieveKindCount + kind. Ids
// go in steps of two: kind 3 takes AchievementName0 + 6 and AchievementGoal0 + 6.
void PlayTank::LoadAchieveTexts() {
    for (int kind = 0; kind < kAchieveKindCount; ++kind) {
        AchieveTextImages.Append(RenderText(StringId::AchievementName0 + 2 * kind, kRowNameStyle));
    }
    for (int kind = 0; kind < kAchieveKindCount; ++kind) {
        AchieveTextImages.Append(RenderText(StringId::AchievementGoal0 + 2 * kind, kAchieveGoal));
    }
}

// A row's name is at its own number and its detail line at shopCount + row. Rows after
// ShopRowLastGemPack have no detail, so an index built for them lies outside the group and gives
// the empty image.
void PlayTank::LoadShopTexts() {
    for (int row = 0; row < userData->shopCount; ++row) {
        ShopTextImages.Append(RenderText(userData->shopData[row].textIndex, kRowNameStyle));
    }
    // The detail text is the one that follows the name's id, and the last gem pack is included.
    for (int row = 0; row <= ShopRowLastGemPack; ++row) {
        ShopTextImages.Append(RenderText(userData->shopData[row].textIndex + 1, kRowDetailStyle));
    }
}

// The pictures are found by UiLabel, so the rows of kUiLabels must stay in the order of that enum.
void PlayTank::LoadUiLabels() {
    for (const auto& [id, style] : kUiLabels) {
        UiLabelImages.Append(RenderText(id, style));
    }
}
