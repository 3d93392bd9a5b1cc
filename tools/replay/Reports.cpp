/*
 * Turns the game's data, its drawn sprites and its host calls into JSON text. StateReport merges
 * the lists from the FieldsOf overloads into one flat object, while the other two reports make an
 * array with one Describe result for each entry they show.
 */
#include "replay/Reports.h"

#include <cmath>

#include "app/State.h"
#include "battle/PlayTank.h"
#include "data/UserData.h"
#include "replay/Json.h"

namespace headless {
namespace {

using json::Number;

// The keys are string views, so they must outlive the list, as literals do. A flag prints as 0 or
// 1 and an enum as its number, because Number casts both to an integer.
json::Fields FieldsOf(const GameData& data) {
    return {
        {"tutorialDone", Number(data.tutorialDone)},
        {"rewardTaken", Number(data.rewardTaken)},
        {"videoCooldown", Number(data.videoCooldown)},
        {"crossFireOn", Number(data.crossFireOn)},
        {"hqAutoOn", Number(data.hqAutoOn)},
        {"pushTimersSet", Number(data.pushTimersSet)},
        {"medals", Number(data.medals)},
        {"gems", Number(data.gems)},
        {"researchPoints", Number(data.researchPoints)},
        {"promotions", Number(data.promotions)},
        {"bestStage", Number(data.bestStage)},
        {"chapter", Number(data.chapter)},
        {"stage", Number(data.stage)},
        {"fieldRow", Number(data.fieldRow)},
        {"wave", Number(data.wave)},
        {"enemySlot", Number(data.enemySlot)},
        {"lastNormalSlot", Number(data.lastNormalSlot)},
        {"lastBossSlot", Number(data.lastBossSlot)},
        {"bossState", Number(data.bossState)},
        {"rewardDay", Number(data.rewardDay)},
        {"upgradeMode", Number(data.upgradeMode)},
        {"goldMantissa", Number(data.goldMantissa)},
        {"goldPower", Number(data.goldPower)},
        {"crossFireRow", Number(data.crossFireRow)},
        {"hqAutoRow", Number(data.hqAutoRow)},
        {"supplyBoxCount", Number(data.supplyBoxCount)},
        {"lastEnemyTick", Number(data.lastEnemyTick)},
        {"rewardTick", Number(data.rewardTick)},
        {"videoTick", Number(data.videoTick)},
        {"crossFireTick", Number(data.crossFireTick)},
        {"hqAutoTick", Number(data.hqAutoTick)},
        {"reservedFlag1", Number(data.reservedFlag1)},
        {"reservedFlag2", Number(data.reservedFlag2)},
        {"reservedFlag3", Number(data.reservedFlag3)},
        {"reservedInt3", Number(data.reservedInt3)},
        {"reservedInt4", Number(data.reservedInt4)},
    };
}

json::Fields FieldsOf(const OptionData& options) {
    return {
        {"musicOff", Number(options.musicOff)},
        {"effectsOff", Number(options.effectsOff)},
        {"pushOff", Number(options.pushOff)},
        {"optionReserved1", Number(options.optionReserved1)},
        {"optionReserved2", Number(options.optionReserved2)},
    };
}

// The place in the array is the row's index: levels 3, 0, 1, 7 with a count of 3 give [3, 0, 1].
// The rows must number at least `count`, which std::span::first requires of its caller.
std::string Levels(const auto& rows, int count) {
    std::vector<std::string> levels;
    for (const auto& row : std::span(rows).first(count)) {
        levels.push_back(Number(row.level));
    }
    return json::Array(levels);
}

// These names share one object with those of the other overloads, so a new one must differ from
// them all or the report would hold the same key twice.
json::Fields FieldsOf(const UserData& data) {
    return {
        {"gold", Number(data.gold)},
        {"curHP", Number(data.curHP)},
        {"hqLevels", Levels(data.hqData, kHqCount)},
        {"skillLevels", Levels(data.skillData, kSkillCount)},
        {"tankLevels", Levels(data.heroData, kSlotCount)},
        {"labLevels", Levels(data.labData, kLabCapacity)},
    };
}

// Popup and panel values are flattened in beside the battle's own. With no battle these keys are
// missing from the report, not null.
json::Fields FieldsOf(const PlayTank& battle) {
    return {
        {"loading", Number(battle.loading)},
        {"gameStatus", Number(battle.gameStatus)},
        {"pendingStep", Number(battle.pendingStep)},
        {"popupId", Number(battle.popup.popupId)},
        {"popupMotion", Number(battle.popup.popupMotion)},
        {"panelMotion", Number(battle.panel.panelMotion)},
        {"selectedTab", Number(battle.panel.selectedTab)},
    };
}

// The sprite must have a texture. A textureRect of zero width stands for the whole texture: one of
// 200 by 100 at scale 0.5 reports w 100 and h 50, while a rect 40 wide reports w 20. A negative
// scale gives a negative size.
std::string Describe(const engine::Sprite& sprite) {
    const bool whole = sprite.textureRect.width == 0;
    const float width = whole ? sprite.texture->width : sprite.textureRect.width;
    const float height = whole ? sprite.texture->height : sprite.textureRect.height;
    return json::Object({
        {"name", json::Text(sprite.texture->name)},
        {"x", Number(sprite.position.x)},
        {"y", Number(sprite.position.y)},
        {"w", Number(width * sprite.scaleX)},
        {"h", Number(height * sprite.scaleY)},
        {"opacity", Number(sprite.color.alpha)},
    });
}

// At most one of the two tests holds, as a variant has one value at a time. A call with neither a
// number nor a text becomes an array of its method name alone.
std::string Describe(const HostCall& call) {
    std::vector<std::string> parts{json::Text(call.method)};
    if (const auto* number = std::get_if<std::int32_t>(&call.argument)) parts.push_back(Number(*number));
    if (const auto* text = std::get_if<std::string>(&call.argument)) parts.push_back(json::Text(*text));
    return json::Array(parts);
}

}  // namespace

// Throws when no process runs, through GetState. After the player has quit it still works, and
// `ended` is then 1.
std::string StateReport(HeadlessGame& game) {
    json::Fields fields{
        {"screenId", Number(game.GetState().GetScreenId())},
        {"ended", Number(game.Ended())},
        {"card", Number(game.ShowsCard())},
    };
    const auto add = [&fields](const json::Fields& more) {
        fields.insert(fields.end(), more.begin(), more.end());
    };
    const UserData& data = game.GetUserData();
    add(FieldsOf(data.gameData));
    add(FieldsOf(data.optionData));
    add(FieldsOf(data));
    if (const PlayTank* battle = game.GetBattle()) add(FieldsOf(*battle));
    return json::Object(fields);
}

std::string SpritesReport(std::span<const engine::Sprite> sprites) {
    std::vector<std::string> pictures;
    for (const engine::Sprite& sprite : sprites) {
        // Describe reads through the texture pointer, so sprites without one must be dropped here.
        // The rest keep their drawing order.
        if (sprite.texture && !sprite.particles) pictures.push_back(Describe(sprite));
    }
    return json::Array(pictures);
}

std::string CallsReport(std::span<const HostCall> calls) {
    std::vector<std::string> described;
    for (const HostCall& call : calls) {
        described.push_back(Describe(call));
    }
    return json::Array(described);
}

}  // namespace headless
