/*
 * Runs the game's screens one at a time behind a single State object. In each frame Main_Thread
 * lets the running screen's Update name the screen it wants, passes a different answer to Change,
 * and then has Draw rebuild the layer's children from nothing. Initialize has to come first, since
 * it makes the UserData and readies the layer, sound and fade that StartScreen hands on. Touches
 * reach a screen only while no fade is active, and the back key goes to the battle alone.
 */
#include "app/State.h"

#include "battle/PlayTank.h"
#include "data/UserData.h"
#include "engine/Random.h"
#include "framework/Tick.h"
#include "screens/Logo.h"
#include "screens/Opening.h"

namespace {

std::unique_ptr<State> instance;

}  // namespace

State& State::GetState() {
    if (!instance) instance = std::make_unique<State>(Passkey{});
    return *instance;
}

void State::ReleaseState() {
    instance.reset();
}

State::State(Passkey) {}

// Defined here, where the screens and UserData are complete types, as unique_ptr needs in order to
// delete them. Members go in reverse order of declaration, so a screen dies before the sound,
// layer, fade and UserData it points to.
State::~State() = default;

template <typename Screen>
void State::StartScreen(std::unique_ptr<Screen>& screen) {
    screen = std::make_unique<Screen>();
    screen->userData = userData.get();
    screen->Init(&layer, &sound, &fade);
}

// At most one of the three pointers is set, because Dispose_State resets them all before
// Init_State makes the next screen. With none set, the action is not called.
template <typename Action>
void State::WithScreen(Action action) {
    if (logo) {
        action(*logo);
    } else if (opening) {
        action(*opening);
    } else if (battle) {
        action(*battle);
    }
}

void State::Initialize(ScreenId first, engine::ColorLayer* root) {
    engine::SeedRandom(engine::CurrentPlatform().clock.NowMs() / kSecondMs);
    sound.Init();
    // Has to exist before sound.options points into it and getAppInfo writes the language, which
    // layer.Init then takes. Init_State comes last, as it hands all of these to the first screen.
    userData = std::make_unique<UserData>();
    userData->Init();
    sound.options = &userData->optionData;
    getAppInfo();
    layer.Init(root, userData->language);
    layer.initFlicker();
    fade.Init(&layer);
    screenId = first;
    LoadContent();
    Init_State();
}

void State::getAppInfo() {
    switch (engine::CurrentPlatform().language) {
        case engine::Language::Korean: userData->language = LanguageCode::Korean; break;
        case engine::Language::Japanese: userData->language = LanguageCode::Japanese; break;
        default: userData->language = LanguageCode::Other; break;
    }
}

engine::Bytes State::Get_Stream_Data(std::string_view path) {
    return engine::CurrentPlatform().files.ReadPackaged(path).value_or(engine::Bytes{});
}

void State::Main_Thread() {
    Update();
    Draw();
}

void State::Update() {
    // Starts as the current screen, so nothing changes when no screen runs. Change waits until the
    // screen's own Update has returned, since it destroys that screen.
    ScreenId next = screenId;
    WithScreen([&next](auto& screen) { next = screen.Update(); });
    if (next != screenId) Change(next);
}

void State::Change(ScreenId next) {
    layer.rootLayer->RemoveAllChildren();
    Dispose_State();
    screenId = next;
    Init_State();
}

void State::Init_State() {
    switch (screenId) {
        case ScreenId::Logo: StartScreen(logo); break;
        case ScreenId::Opening: StartScreen(opening); break;
        case ScreenId::Battle: StartScreen(battle); break;
    }
    fade.Fade_Set();
}

void State::Dispose_State() {
    if (battle) {
        // Only a cloud load leaves the battle. The game starts over on that progress and its settings.
        userData->Init_2();
        sound.ApplyOptions();
    }
    WithScreen([](auto& screen) { screen.Dispose(); });
    logo.reset();
    opening.reset();
    battle.reset();
    Dispose_SoundBT();
    Dispose_BackBT();
    DisposeStateUI();
}

void State::Draw() {
    CleanLayer();
    ViewStateUI();
    WithScreen([](auto& screen) { screen.Draw(); });
    ViewBackBT();
    ViewSoundBT();
    // While the battle loads, Fade_Out does not run and fadeActive is held false, so Touch lets
    // input through.
    if (battle && battle->loading) {
        fade.fadeAlpha = 0;
        fade.fadeActive = false;
    } else {
        fade.Fade_Out();
    }
}

void State::CleanLayer() {
    layer.rootLayer->RemoveAllChildren();
    layer.rootLayer->color = {0, 0, 0, 0};
}

void State::Touch(int id, engine::Point point, TouchPhase phase) {
    if (!fade.fadeActive && !TouchBackBT(point, phase)) StateTouch(id, point, phase);
}

void State::StateTouch(int, engine::Point point, TouchPhase phase) {
    if (!fade.fadeActive && !logo) WithScreen([=](auto& screen) { screen.Touch(point, phase); });
}

void State::KeyBackClick() {
    if (battle) battle->KeyBack();
}

void State::SyncProgress() {
    if (userData) userData->Sync();
}

void State::SaveOnLeave() {
    // Comes before SyncProgress, so that the sync covers what the battle saves here.
    if (battle) battle->SaveOnLeave();
    SyncProgress();
}
