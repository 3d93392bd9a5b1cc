// The loading screen, and the pictures that are loaded behind it. The file names are the package's own,
// spelling and all.
#include <iterator>
#include <span>

#include "battle/PlayTank.h"
#include "battle/TextFormat.h"

namespace {

using Names = std::span<const std::string_view>;

// clang-format off
constexpr std::string_view kPopupFiles[] = {
    "popup01", "info_btn_close01", "detail_btn_close01", "detail_btn_close02", "reward_panel",
    "popup01_underline", "reward_item_gem", "reward_item_gold", "detail_panel01", "detail_panel04",
    "detail_panel05", "detail_slot01", "detail_panel02", "info_panel01", "info_next",
    "white_bg1", "white_bg2", "pomotion", "gray_bg", "popup02",
    "popup02_sub", "option_bg", "option_btn_bgm", "option_btn_sound", "option_on",
    "option_off", "option_btn_cloudsave", "option_btn_cloudload", "pomotion_slot", "popup01_airship",
    "white_bg3", "detail_panel03", "detail_btn_close03", "detail_question", "tutorial01",
    "tutorial02", "tutorial03", "option_btn_alarm", "option_plate01", "option_plate02",
    "option_plate03", "cut_boss", "pomotion2", "loading01", "loading02",
    "title_under01", "option_btn_switch", "option_btn_mail", "option_btn_facebook", "option_btn_star",
    "sleep_panel01", "sleep_gage_hp"};
// A name's position in the table is its texture's index in the group. The files have to end
// exactly at LoadingCaption, because Load_Content appends the two rendered captions right behind
// them.
static_assert(std::ssize(kPopupFiles) == Index(PopupTexture::LoadingCaption));

constexpr std::string_view kUiFiles[] = {
    "top_panel", "top_gage_hp", "top_gage_time", "top_instantmassage", "top_btn_option",
    "top_btn_reward", "bottom_icon_hq", "bottom_icon_tank", "bottom_panel", "bottom_btn_skill01",
    "bottom_btn_skill02", "bottom_btn_skill03", "bottom_btn_skill_time", "money_gold", "money_gem",
    "money_tech", "sub_panel01", "black_pannel", "sub_slot01", "sub_slot01_disable",
    "sub_gagebar", "sub_btn_close", "sub_btn_diameter", "sub_btn_blue", "sub_btn_green",
    "sub_btn_orange", "sub_btn_promotion", "sub_btn_cancel", "sub_btn_complete", "sub_btn_disable",
    "sub_btn01", "airship", "b17", "b17_prop_001", "b17_prop_002",
    "b17_prop_003", "bottom_btn_hq_nomal", "bottom_btn_tank_nomal", "bottom_btn_lab_nomal",
    "bottom_btn_achieve_nomal", "bottom_btn_shop_nomal", "bottom_btn_hq_sel", "bottom_btn_tank_sel",
    "bottom_btn_lab_sel", "bottom_btn_achieve_sel", "bottom_btn_shop_sel", "top_btn_boss1", "top_btn_boss2",
    "supplybox", "supplybox2", "sub_lock", "bottom_btn_skill01_disable", "bottom_btn_skill02_disable",
    "bottom_btn_skill03_disable", "sub_slot01_topmargin", "sub_levelup", "sub_levelup2", "sub_levelup3",
    "top_instantmassage2", "top_instantmassage3", "new", "skill_ai", "ju_87"};
static_assert(std::ssize(kUiFiles) == Index(Ui::Count));

// This table and the file tables after it have no count check. Since Files appends in table order,
// a name put in the middle shifts the index of each picture behind it.
constexpr std::string_view kMapFiles[] = {
    "grass01", "grass02", "sand01", "snow01", "soil01", "soil02", "town01", "ending01"};

constexpr std::string_view kAttribFiles[] = {
    "flag_cccp", "flag_china", "flag_egypt", "flag_finland", "flag_france", "flag_gb", "flag_germany",
    "flag_japan", "flag_korea", "flag_lybia", "flag_philippines", "flag_poland", "flag_tpe", "flag_usa",
    "ground_grass01", "ground_grass02", "ground_sand01", "ground_snow01", "ground_soil01", "ground_soil02",
    "ground_town01",
    "tankskill_atkup", "tankskill_crtup", "tankskill_goldup", "tankskill_intvalup", "tankskill_splyup"};

constexpr std::string_view kHqIconFiles[] = {
    "01", "02", "03", "04", "05", "skill01", "skill02", "skill03", "promotion"};

constexpr std::string_view kAchieveFiles[] = {
    "stageclea", "hqattack", "getbox", "getpassive", "promotion", "skill1", "skill2", "skill3", "totalkill",
    "bosskill"};

constexpr std::string_view kShopFiles[] = {
    "ad", "gold", "crossfire", "hqauto1", "hqauto12", "gem01", "gem02", "gem03", "gem04", "gem05"};
// clang-format on

struct LabIconRun {
    std::string_view group;
    int count;
};
// All three runs go into one group, numbered from 0 within each run. HQ takes entries 0 to 14, TnK
// 15 to 28 and Nml 29 to 44, so TnK_003 is entry 18.
constexpr LabIconRun kLabIconRuns[] = {{"HQ", 15}, {"TnK", 14}, {"Nml", 16}};

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
// Font takes these from the front, so a font with one mark has the point, and a new mark belongs
// at the end.
constexpr std::string_view kMarks[] = {"point", "slash", "plus", "colon"};

// StartBattle is the last LoadStep, so its value, 10, is the number of steps that load something.
// It is also the number of cells on the loading screen.
constexpr int kLoadSteps = Index(LoadStep::StartBattle);
// Ten cells at this spacing, starting from -211, end at 47 * 9 - 211 = 212, which centres the row.
constexpr float kLoadCellSpacing = 47;
constexpr TextImageStyle kLoadingStyle{40, TextAlign::Centre, 900, 0xFF4F87FE, 15};
constexpr TextImageStyle kLoadingFooterStyle{32, TextAlign::Centre, 900, 0xFF4F87FE, 15};

// Appends pictures whose paths start alike to one group.
struct Loader {
    // With the start "Number/NoDamage/no_" and the name "7", this loads
    // "Texture/Tank/Number/NoDamage/no_7.qvi".
    void File(std::string_view name) const {
        layer.Load_Texture(group, FormatText("Texture/Tank/%s%s.qvi", {start, name}));
    }

    void Files(Names names) const {
        for (std::string_view name : names) {
            File(name);
        }
    }

    // Each character is a file name of its own, and its place in the string becomes its place
    // among the pictures added.
    void Glyphs(std::string_view characters) const {
        for (const char& character : characters) {
            File({&character, 1});
        }
    }

    // The digits, the letters, and the first so many marks.
    void Font(std::size_t marks) const {
        // The order fixes where a glyph lies from the font's first picture: digits at 0 to 9,
        // letters at 10 to 35, then the point at 36, the slash at 37, the plus at 38 and the colon
        // at 39.
        Glyphs(kDigits);
        Glyphs(kLetters);
        Files(Names(kMarks).first(marks));
    }

    HLayer& layer;
    TextureList& group;
    std::string_view start;
};

// An icon's index is the row of its tank in heroReadData.
void LoadTankIcons(const Loader& loader, const UserData& data) {
    for (int row = 0; row < data.heroCount; ++row) {
        loader.File(data.heroReadData[row].file);
    }
}

void LoadLabIcons(const Loader& loader) {
    for (const auto& [group, count] : kLabIconRuns) {
        for (int number = 0; number < count; ++number) {
            // Pads the number to three digits: 7 gives "HQ_007" and 12 gives "HQ_012". A run of
            // more than 100 icons would need a third format.
            loader.File(FormatText(number < 10 ? "%s_00%d" : "%s_0%d", {group, number}));
        }
    }
}

}  // namespace

// Does one step per call, so that the loading screen can be drawn in between. The step is counted
// after it has run, which makes loadStep the number of steps done, and ViewLoading fills that many
// cells. The call after the ten loading steps starts the battle.
void PlayTank::LoadingPlayData() {
    if (loadStep < kLoadSteps) {
        Load_Content(loadStep);
    } else {
        StartBattle();
    }
    ++loadStep;
}

void PlayTank::StartBattle() {
    // Lives until the function returns, so it spans the changes of StartDataSet as well as the
    // renderers' Init.
    const UserData::SaveGuard oneWrite(*userData);
    // The start chooses the chapter's enemies, whose pictures the renderers then load.
    StartDataSet(false);
    hq.Init(layer, sound, userData, &particles);
    hero.Init(layer, sound, userData, &particles);
    monster.Init(layer, sound, userData, &particles);
    // Until tutorialDone is set, each start of the battle opens the Hq tab with the tutorial on
    // top. The page is chosen before InitPopup opens the popup.
    if (!userData->gameData.tutorialDone) {
        panel.panelOffset = 0;
        SelectTab(MenuTab::Hq);
        popup.tutorialPage = TutorialPage::Hq;
        InitPopup(PopupId::Tutorial);
    }
    // State::Draw tests this flag: once it is false, the fade runs through Fade_Out instead of
    // being held clear.
    loading = false;
}

// Runs one LoadStep. The textures are appended, so a step must run only once and the order of the
// calls within a group sets the indices. StartBattle is not handled here and would fall to the
// default, which does nothing.
void PlayTank::Load_Content(int step) {
    const auto into = [this](TextureList& group, std::string_view start) {
        return Loader{*layer, group, start};
    };
    switch (LoadStep{step}) {
        case LoadStep::PopupPictures:
            into(PopupTextures, "Popup/").Files(kPopupFiles);
            // The order of these two matches their places after the files: the caption first, then
            // the footer's.
            PopupTextures.Append(RenderText(StringId::Loading, kLoadingStyle).texture);
            PopupTextures.Append(RenderText(StringId::LoadingFooter, kLoadingFooterStyle).texture);
            break;
        case LoadStep::BattlePictures:
            into(ResultMapTextures, "Result/map_").Files(kMapFiles);
            into(UiTextures, "Ui/").Files(kUiFiles);
            into(AttribIcons, "Icon/Attrib/icon_").Files(kAttribFiles);
            into(HqIcons, "Icon/Hq/icon_hq_").Files(kHqIconFiles);
            LoadTankIcons(into(TankIcons, "Icon/Hero/icon_tank_"), *userData);
            break;
        case LoadStep::IconsButtonsAndSlots:
            LoadLabIcons(into(LabIcons, "Icon/Labsrch/icon_labrsrch_"));
            into(AchieveIcons, "Icon/Achieve/icon_achieve_").Files(kAchieveFiles);
            into(ShopIcons, "Icon/Shop/icon_shop_").Files(kShopFiles);
            // Can run only now, since the buttons take their pictures from the groups that the two
            // earlier steps filled.
            LoadButtons();
            loadStringData();
            break;
        case LoadStep::UnitNames: LoadUnitNames(); break;
        case LoadStep::LabNames: LoadLabNames(); break;
        case LoadStep::AchieveTexts: LoadAchieveTexts(); break;
        case LoadStep::ShopTexts: LoadShopTexts(); break;
        case LoadStep::UiLabels: LoadUiLabels(); break;
        case LoadStep::DamageAndSmallDigits:
            // Both fonts share one group. Each has 10 digits, 26 letters and the point, 37
            // pictures in all, so the critical font starts at 37 and its digit 7 is entry 44.
            into(DamageDigits, "Number/NoDamage/no_").Font(1);
            into(DamageDigits, "Number/NoCritical/cri_").Font(1);
            // The "s" comes right behind the digits, at entry 10.
            into(Number24Digits, "Number/No24/no24_").Glyphs("0123456789s");
            break;
        case LoadStep::LargeDigits:
            into(Number30Digits, "Number/No30/no30_").Font(std::size(kMarks));
            into(Number34Digits, "Number/No34/no34_").Font(1);
            break;
        default: break;
    }
}

void PlayTank::ViewLoading() {
    // Before the first step has run, PopupTextures does not yet hold the pictures drawn below.
    if (loadStep == 0) return;
    layer->Draw(PopupTextures[PopupTexture::KeyArt], at.Bottom(0, -1375));
    for (int cell = 0; cell < kLoadSteps; ++cell) {
        const Point centre = at.Bottom(kLoadCellSpacing * cell - 211, -580);
        layer->Draw(PopupTextures[PopupTexture::LoadingCellEmpty], centre);
        // The full cell is drawn over the empty one. With loadStep at 3, cells 0, 1 and 2 are
        // full.
        if (cell < loadStep) layer->Draw(PopupTextures[PopupTexture::LoadingCellFull], centre);
    }
    layer->Draw(PopupTextures[PopupTexture::LoadingFooter], at.Bottom(0, -73));
    DrawText({PopupTextures[PopupTexture::LoadingCaption]}, at.Bottom(0, -500));
    DrawText({PopupTextures[PopupTexture::LoadingFooterCaption]}, at.Bottom(0, -50));
}

// MendFieldRow comes first because CurrentField is read right after it to choose the picture. The
// picture is appended to BgTextures, so DisposeBg has to run before a second call, or the new
// background would land behind the old one in the group. The field's music starts along with it.
void PlayTank::LoadBg() {
    userData->MendFieldRow();
    Loader{*layer, BgTextures, "Bg/"}.File(userData->CurrentField().fieldType);
    PlayFieldMusic();
}

void PlayTank::DisposeBg() {
    layer->Dispose_Texture(BgTextures);
}
