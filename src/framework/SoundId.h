#pragma once

// The first four play once; the battlefields' tracks loop.
enum class BgmTrack : int { Boss, Ending, Opening, SceneChange, StageRun, StageTexasSurf, StageTown };

// The numbers go on from those of the music. A name that ends in 0 starts a family reached with Nth.
enum class SoundEffectId : int {
    AmbiencePlane = 7,
    EnemyBurstLarge = 8,
    EnemyBurstMedium = 9,
    EnemyBurstSmall = 10,
    GoldIn = 11,
    HqAddOn = 12,
    HqLevelUp = 13,
    HqFire0 = 14,  // One for each HQ unit.
    LabLevelUp = 19,
    Promoted = 20,
    ShopPurchase = 21,
    Skill0 = 22,  // The two timed skills.
    AirStrikeBlast = 24,
    AirStrikePlane = 25,
    SupportSignal = 26,
    TankEngine = 27,
    TankLevelUp = 28,
    TankPlus = 29,
    TankFire0 = 30,  // One for each tank slot, and a spare.
    Touch = 39,
    Explosion = 40,
};
