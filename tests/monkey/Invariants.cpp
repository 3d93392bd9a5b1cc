/*
 * Compares a running game with rules that must hold at any moment, and throws through Require at
 * the first one broken. CheckFrame looks at the numbers in memory and the sprites last drawn,
 * while CheckProgressFile decodes the written save and compares it with memory.
 */
#include "monkey/Invariants.h"

#include <algorithm>
#include <cmath>

#include "data/SaveImage.h"

namespace {

bool HasPlace(const engine::Sprite& sprite) {
    // One NaN or infinity makes the whole sum NaN or infinite, so a single test covers all five
    // numbers.
    return std::isfinite(sprite.position.x + sprite.position.y + sprite.scaleX + sprite.scaleY +
                         sprite.rotation);
}

auto Earnings(const GameData& game) {
    return std::array{game.goldMantissa,   game.goldPower, game.gems,
                      game.researchPoints, game.medals,    game.promotions};
}

}  // namespace

void CheckFrame(BattleRig& rig) {
    const UserData& data = rig.data();
    Require(data.gold >= 0 && std::isfinite(data.gold), "the gold is below 0, or no number");
    Require(std::ranges::min(Earnings(data.gameData)) >= 0, "a balance is below 0");
    Require(std::ranges::min(data.shopData, {}, &ShopData::owned).owned >= 0,
            "a shop item's count is below 0");
    Require(data.curHP >= 0 && std::isfinite(data.curHP), "the hit points are below 0, or no number");
    Require(std::ranges::all_of(rig.game->LastFrame().sprites, HasPlace), "a sprite's place is no number");
}

void CheckProgressFile(BattleRig& rig) {
    const UserData& data = rig.data();
    // The lookup throws if nothing has been written yet, so the game must have saved before this
    // is called.
    const auto saved = DecodeProgress(rig.files.written.at("vrdata.qvd"), data.heroCount);
    Require(saved.has_value(), "the game has saved progress that it would refuse");

    using std::ranges::equal;
    Require(Earnings(saved->game) == Earnings(data.gameData), "a balance has not been saved");
    // Ranges of different length are unequal too, so a missing entry also counts as unsaved.
    Require(equal(saved->hqLevels, data.hqData, {}, {}, &HqData::level) &&
                equal(saved->skills, data.skillData, {}, &Progress::Skill::level, &SkillData::level) &&
                equal(saved->slots, data.heroData, {}, &Progress::Slot::level, &HeroData::level) &&
                equal(saved->owned, data.shopData, {}, {}, &ShopData::owned),
            "a purchase has not been saved");
}
