#pragma once

#include <memory>
#include <string_view>

#include "engine/ColorLayer.h"
#include "framework/FadeEffect.h"
#include "framework/HLayer.h"
#include "framework/SoundEngine.h"
#include "framework/Types.h"

class Logo;
class Opening;
class PlayTank;
class UserData;

// The screen machine: it owns what the screens share, and runs one of them at a time.
class State : public engine::ColorLayer {
    // Only GetState can make one.
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    // Made on first use; it lives as long as its Game.
    static State& GetState();
    static void ReleaseState();

    explicit State(Passkey);
    ~State() override;

    void Initialize(ScreenId first, engine::ColorLayer* root);
    void getAppInfo();
    static engine::Bytes Get_Stream_Data(std::string_view path);

    void Main_Thread();
    void Update();
    void Change(ScreenId next);
    void Init_State();
    void Dispose_State();
    void Draw();
    void CleanLayer();

    void Touch(int id, engine::Point point, TouchPhase phase);
    void StateTouch(int id, engine::Point point, TouchPhase phase);
    void KeyBackClick();

    // Makes what has been saved so far survive a power cut.
    void SyncProgress();
    // The application is about to end, by no choice made in the game.
    void SaveOnLeave();

    ScreenId GetScreenId() const { return screenId; }
    UserData& GetUserData() { return *userData; }
    // Null unless the battle screen runs.
    PlayTank* GetBattle() { return battle.get(); }

    // Where an overlay common to all screens would hook in. The game has none.
    void LoadContent() {}
    void PauseSet() {}
    void ResumeSet() {}
    void InitStateUI() {}
    void ViewStateUI() {}
    void DisposeStateUI() {}
    void Init_BackBT() {}
    void ViewBackBT() {}
    bool TouchBackBT(engine::Point, TouchPhase) { return false; }
    void Dispose_BackBT() {}
    void Init_SoundBT() {}
    void ViewSoundBT() {}
    bool TouchSoundBT(engine::Point, TouchPhase) { return false; }
    void Dispose_SoundBT() {}
    void Back_State() {}

private:
    template <typename Screen>
    void StartScreen(std::unique_ptr<Screen>& screen);
    template <typename Action>
    void WithScreen(Action action);

    std::unique_ptr<UserData> userData;
    FadeEffect fade;
    HLayer layer;
    SoundEngine sound;
    std::unique_ptr<Logo> logo;
    std::unique_ptr<Opening> opening;
    std::unique_ptr<PlayTank> battle;
    ScreenId screenId = ScreenId::Logo;
};
