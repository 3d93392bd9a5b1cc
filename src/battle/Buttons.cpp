// Where every button stands, in design units from an anchor.
#include <iterator>

#include "battle/PlayTank.h"

namespace {

enum class Anchor { TopLeft, Top, TopRight, Centre, BottomLeft, Bottom, PanelTop };

// Names a texture by its group and its place in that group. The group is a pointer to a PlayTank
// member, so the tables below can be constants, built before a PlayTank or a texture exists;
// LoadButtons applies it to the real screen. The constructors are implicit so that a row can start
// with a bare Ui or PopupTexture value.
struct Picture {
    constexpr Picture(Ui id) : group(&PlayTank::UiTextures), index(Index(id)) {}
    constexpr Picture(PopupTexture id) : group(&PlayTank::PopupTextures), index(Index(id)) {}

    TextureList PlayTank::*group;
    int index;
};

struct ButtonLayout {
    Picture picture;
    Anchor anchor;
    float x;
    float y;
    engine::Size size;
};

constexpr engine::Size kSmall{100, 100};
constexpr engine::Size kTab{216, 107};
constexpr engine::Size kSkill{160, 160};
constexpr engine::Size kHeader{154, 55};
constexpr engine::Size kBoss{152, 106};
constexpr engine::Size kAction{276, 160};
constexpr engine::Size kLink{313, 60};
constexpr engine::Size kOption{230, 230};

// Rows follow MainButton, whose value is the index. The five tabs fill the 1080 units of width:
// each is 216 wide, so their centres run from 108 to 972. BossCall and Retreat share one place,
// and the end of LoadButtons switches on one of them at most.
constexpr ButtonLayout kMainButtons[] = {
    {Ui::TopPanel, Anchor::Centre, 0, 0, {1080, 1920}},
    {Ui::OptionButton, Anchor::TopLeft, 70, 50, kSmall},
    {Ui::RewardButton, Anchor::TopLeft, 185, 50, kSmall},
    {Ui::HqTab, Anchor::BottomLeft, 108, -53, kTab},
    {Ui::TankTab, Anchor::BottomLeft, 324, -53, kTab},
    {Ui::LabTab, Anchor::BottomLeft, 540, -53, kTab},
    {Ui::AchieveTab, Anchor::BottomLeft, 756, -53, kTab},
    {Ui::ShopTab, Anchor::BottomLeft, 972, -53, kTab},
    {Ui::SkillButton0, Anchor::Bottom, -206, -210, kSkill},
    {Ui::SkillButton1, Anchor::Bottom, 0, -210, kSkill},
    {Ui::SkillButton2, Anchor::Bottom, 206, -210, kSkill},
    {Ui::PanelCloseButton, Anchor::PanelTop, 486, 31, {76, 63}},
    {Ui::MultiplierButton, Anchor::PanelTop, 324, 32, {222, 65}},
    {Ui::HeaderButton, Anchor::PanelTop, -172, 35, kHeader},
    {Ui::HeaderButton, Anchor::PanelTop, -18, 35, kHeader},
    {Ui::HeaderButton, Anchor::PanelTop, 136, 35, kHeader},
    {Ui::Airship, Anchor::Centre, 0, 0, {318, 120}},
    {Ui::BossCallButton, Anchor::TopRight, -76, 55, kBoss},
    {Ui::RetreatButton, Anchor::TopRight, -76, 55, kBoss},
};
// Catches a missing or an extra row, but not two rows that have changed places.
static_assert(std::ssize(kMainButtons) == Index(MainButton::Count));

// Holds the popup buttons before PromotionSlot0; the slots after it are computed. BookClose and
// BookBack share one place.
constexpr ButtonLayout kPopupButtons[] = {
    {Ui::CancelButton, Anchor::Centre, -180, -143, kAction},
    {Ui::ConfirmButton, Anchor::Centre, 180, -143, kAction},
    {PopupTexture::CloseButton, Anchor::Centre, 376, -455, kSmall},
    {PopupTexture::VideoLink, Anchor::Centre, 121, -325, kLink},
    {PopupTexture::VideoLink, Anchor::Centre, 121, -95, kLink},
    {PopupTexture::CloseButton, Anchor::Bottom, 423, -832, kSmall},
    {PopupTexture::BookCloseButton, Anchor::Top, 440, 70, kSmall},
    {PopupTexture::BookBackButton, Anchor::Top, 440, 70, kSmall},
    {Ui::CancelButton, Anchor::Bottom, -260, -131, kAction},
    {Ui::ConfirmButton, Anchor::Bottom, 260, -131, kAction},
    {Ui::CancelButton, Anchor::Centre, 0, -143, kAction},
    {PopupTexture::OptionCloseButton, Anchor::Top, 445, 67, kSmall},
    {PopupTexture::MusicButton, Anchor::Top, -337, 295, kOption},
    {PopupTexture::EffectsButton, Anchor::Top, 0, 295, kOption},
    {PopupTexture::PushButton, Anchor::Top, 337, 295, kOption},
    {PopupTexture::CloudSaveButton, Anchor::Top, -337, 625, kOption},
    {PopupTexture::CloudLoadButton, Anchor::Top, 0, 625, kOption},
    {PopupTexture::SleepButton, Anchor::Top, 337, 625, kOption},
    {PopupTexture::MailButton, Anchor::Top, -337, 955, kOption},
    {PopupTexture::SocialButton, Anchor::Top, 0, 955, kOption},
    {PopupTexture::ReviewButton, Anchor::Top, 337, 955, kOption},
    {PopupTexture::SpareWidePlate, Anchor::Top, 73, 1285, {500, 200}},
    {PopupTexture::SpareSmallPlate, Anchor::Top, 380, 1312, {116, 106}},
};
static_assert(std::ssize(kPopupButtons) == Index(PopupButton::PromotionSlot0));

// Two rows of four.
ButtonLayout PromotionSlot(int slot) {
    // The columns stand at -390, -130, 130 and 390, even about the middle. Slot 5 is column 1 of
    // the lower row, at -130, -516.
    return {PopupTexture::PromotionSlot,
            Anchor::Bottom,
            260.0F * (slot % 4) - 390,
            slot < 4 ? -706.0F : -516.0F,
            {166, 166}};
}

// Slots fill a row from the left before the next one starts. Slot 7 is column 2 of row 1, so x is
// 392 - 395 = -3 and y is 130 + 468 = 598. The rows are not evenly spaced, hence the table, and
// its six entries mean that a slot has to stay below 30.
ButtonLayout BookSlot(int slot) {
    return {PopupTexture::BookSlot,
            Anchor::Top,
            196.0F * (slot % kBookColumns) - 395,
            kBookListTop + kBookRowY[slot / kBookColumns],
            {160, 207}};
}

engine::Point CentreOf(const ButtonLayout& button, const PlayTank& screen) {
    const Layout& at = screen.at;
    switch (button.anchor) {
        case Anchor::TopLeft: return at.TopLeft(button.x, button.y);
        case Anchor::Top: return at.Top(button.x, button.y);
        case Anchor::TopRight: return at.TopRight(button.x, button.y);
        case Anchor::Centre: return at.Centre(button.x, button.y);
        case Anchor::BottomLeft: return at.BottomLeft(button.x, button.y);
        case Anchor::Bottom: return at.Bottom(button.x, button.y);
        case Anchor::PanelTop: break;
    }
    // The panel's top is added after the layout has converted the offset, so it must be in the
    // units of the result and not in design units. It is read once per call: a button placed here
    // does not follow the panel when that moves.
    return at.Top(button.x, button.y) + engine::Point{0, screen.panel.panelTop};
}

}  // namespace

// Needs the pictures of both UiTextures and PopupTextures, so Load_Content calls it a step after
// the later of the two is loaded. Main buttons start on and popup buttons start off.
void PlayTank::LoadButtons() {
    const auto place = [this](CButton& button, const ButtonLayout& layout, bool on) {
        const TextureList& group = this->*layout.picture.group;
        button.Init(group[layout.picture.index], CentreOf(layout, *this), layout.size, {}, at.scale, 1,
                    sound);
        button.SetOn(on);
    };
    for (int index = 0; index < std::ssize(kMainButtons); ++index) {
        place(MainButtons[index], kMainButtons[index], true);
    }
    for (int index = 0; index < std::ssize(kPopupButtons); ++index) {
        place(PopupButtons[index], kPopupButtons[index], false);
    }
    // These continue PopupButtons where the table ended: PromotionSlot0 is 23, so slot 5 is button
    // 28.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        place(PopupButtons[Nth(PopupButton::PromotionSlot0, slot)], PromotionSlot(slot), false);
    }
    for (int slot = 0; slot < std::ssize(BookButtons); ++slot) {
        place(BookButtons[slot], BookSlot(slot), false);
    }
    // The first loop has switched every main button on, so these exceptions must come after it.
    // The boss buttons follow the game data: a battle that starts in a boss fight offers Retreat,
    // one that starts after a failed fight offers BossCall, and in any other state both are off.
    MainButtons[MainButton::SupplyBox].SetOn(false);
    MainButtons[MainButton::BossCall].SetOn(userData->gameData.bossState == BossStateFailed);
    MainButtons[MainButton::Retreat].SetOn(userData->gameData.bossState == BossStateFight);
}
