// The three renderers of the battlefield. The state that they draw lives in UserData; all that they change is
// to let recoils and kicks wear off.
#pragma once

#include "battle/BattleState.h"
#include "data/UserData.h"
#include "framework/HLayer.h"
#include "framework/ParticleEffect.h"
#include "framework/TextureList.h"

class SoundEngine;

class UnitRenderer {
public:
    void Update() {}
    void Dispose() { textures.Clear(); }

protected:
    void Borrow(HLayer* drawOn, SoundEngine* soundEngine, UserData* data, ParticleEffect* effects);
    void LoadPicture(std::string_view folder, std::string_view name);
    // A point of the battlefield, from its centre, as the screen shakes.
    engine::Point Shaken(float x, float y) const;
    void DrawParticles(ParticleId first, int count = 1);

    Layout at;
    TextureList textures;
    HLayer* layer = nullptr;
    SoundEngine* sound = nullptr;
    UserData* userData = nullptr;
    ParticleEffect* particles = nullptr;
};

// How each HQ unit is armed.
struct HqGun {
    int turrets;  // Two stand left and right of the centre line.
    ParticleId firstMuzzle;
    int muzzles;
    float recoil;
    float secondRecoil;  // Of the other turret, which fires a moment later.
    int secondShotMs;
    float hitKick;
};

inline constexpr HqGun kHqGuns[kHqCount] = {
    {1, ParticleId::Hq0Muzzle0, 4, 10, 0, 100, -10},  {2, ParticleId::Hq1Muzzle0, 2, 15, 10, 200, -10},
    {2, ParticleId::Hq2Muzzle0, 2, 20, 15, 200, -15}, {2, ParticleId::Hq3Muzzle0, 2, 20, 20, 200, -15},
    {1, ParticleId::Hq4Muzzle0, 1, 30, 0, 0, -20},
};

class HeadQuarters : public UnitRenderer {
public:
    void Init(HLayer* drawOn, SoundEngine* soundEngine, UserData* data, ParticleEffect* effects);
    void Load_Content();
    void Draw();
};

// The player's tanks.
class Hero : public UnitRenderer {
public:
    void Init(HLayer* drawOn, SoundEngine* soundEngine, UserData* data, ParticleEffect* effects);
    void Load_Content();
    void DisposeHeroImge() { Dispose(); }
    // After a promotion has put other tanks into the slots.
    void ResetHeroImge();
    void Draw();
};

// The enemy.
class Monster : public UnitRenderer {
public:
    void Init(HLayer* drawOn, SoundEngine* soundEngine, UserData* data, ParticleEffect* effects);
    void Load_Content() { LoadChapterMonster(); }
    void LoadChapterMonster();
    void DisposeChapterMonster() { Dispose(); }
    void ResetChapterMonster();
    void Draw(GameStatus status, int statusFrame);

private:
    void DrawEnemy(int slot, GameStatus status, int statusFrame);

    float flashOpacity = engine::kOpaque;
};
