/*
 * Sets up, resets, restarts and releases the battle's shared object, and saves the player's data
 * on leaving. Init replaces the whole state and needs userData to be set already; StartDataSet
 * then puts a battle at its beginning, using the layout that Init stored. RestartGame runs Dispose
 * and Init again with the same borrowed objects.
 */
#include "battle/PlayTank.h"

namespace {

// In design units.
constexpr float kPanelHeight = 1014;
constexpr float kGlideSpeed = 90;

}  // namespace

void PlayTank::Init(HLayer* drawOn, SoundEngine* soundEngine, FadeEffect* fadeEffect) {
    // The assignment below resets every field, this pointer included, so it is carried across.
    UserData* data = userData;
    *this = PlayTank();
    userData = data;
    layer = drawOn;
    sound = soundEngine;
    fade = fadeEffect;
    // The panel's top and the glide speed below are worked out from this layout, so it comes
    // first.
    at = layer->layout();
    particles.Init(layer);
    timers.Init(Index(TimerId::Count));
    panel.panelTop = at.Bottom(0, -kPanelHeight).y;
    list.glideSpeed = kGlideSpeed * at.scale;
}

void PlayTank::Dispose() {
    if (gamePause.open) DisposePause();
    particles.Dispose();
    timers.Dispose();
    hq.Dispose();
    hero.Dispose();
    monster.Dispose();
    MainButtons = {};
    PopupButtons = {};
    BookButtons = {};
    PlayString = {};
    PopupString = {};
    MenuString = {};
    messages = {};
    for (TextureList* group : {&BgTextures, &UiTextures, &ResultMapTextures, &PopupTextures, &AttribIcons,
                               &HqIcons, &TankIcons, &LabIcons, &AchieveIcons, &ShopIcons, &bookTankImage,
                               &DamageDigits, &Number24Digits, &Number30Digits, &Number34Digits}) {
        layer->Dispose_Texture(*group);
    }
    for (TextImageGroup* group : {&HqLabelImages, &TankNameImages, &LabNameImages, &AchieveTextImages,
                                  &ShopTextImages, &UiLabelImages}) {
        *group = {};
    }
}

// `again` is the restart after a promotion.
void PlayTank::StartDataSet(bool again) {
    ChangeGameStatus(GameStatus::Start);
    popup.popupFrame = -1;
    panel.tabOpen = false;
    panel.selectedTab = kNoTab;
    list.overscroll = false;
    enemySmoke = false;
    bossCallFlag = false;
    lastCrit = 1;
    newNotice = {};
    promotionNotice = false;
    cutIn = {};
    barrage = {};
    killReward = {};
    gain = {};
    // The fields not named here, and in the two records below, return to their defaults.
    strike = {.bomberY = BomberStartY()};
    const float parkedY = at.Centre(0, -370).y;
    supply = {.airshipY = parkedY, .boxY = parkedY};
    flyby = {.flybyX = -200 * at.scale, .flybyY = at.screenH / 2 + 60};
    InitGaugeData();
    InitNumberData();
    StartChapterData(again);
}

void PlayTank::RestartGame() {
    fade->Fade_Set();
    Dispose();
    // The pointers are passed by value, so they outlast the reset of the fields they come from.
    Init(layer, sound, fade);
}

// Counted taps and the like wait for the next save, which would never come. A kill is taken on to what it
// leads to, so that its gold is kept.
void PlayTank::SaveOnLeave() {
    if (loading || nextScreen != ScreenId::Battle) return;
    const UserData::SaveGuard oneWrite(*userData);
    leaving = true;
    // Comes before the save, so that what the kill pays is in the data that is written.
    SettleKill();
    if (!quitting) userData->Save();
}
