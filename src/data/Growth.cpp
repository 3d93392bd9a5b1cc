/*
 * Builds the attribute names under which a unit or a skill stands in the growth files, and has
 * ParseGrowthFile turn the text into one table for each. The names start with the unit's id, so
 * the unit rows must be loaded before their growth.
 */
#include <string>

#include "data/Saturate.h"
#include "data/UserData.h"
#include "framework/FileSystem.h"

namespace {

GrowthKeys UnitKeys(int id) {
    const std::string prefix = std::to_string(id);
    return {prefix + "atkmain", prefix + "crt", prefix + "price"};
}

double WholeEffect(std::string_view text) {
    return ToInt(text);
}

// The gold rush's percentage is kept in thousandths.
double ThousandthsEffect(std::string_view text) {
    return Truncate(ToDouble(text) * 1000.0);
}

GrowthKeys SkillKeys(int skill) {
    const std::string prefix = "skill" + std::to_string(skill + 1);
    // Without a name for the critical, ParseRow leaves that key out; an empty key would be found
    // in every piece of text. Skill 0 reads skill1effect and skill1price.
    return {prefix + "effect", "", prefix + "price",
            skill == SkillGoldRush ? ThousandthsEffect : WholeEffect};
}

}  // namespace

void UserData::ReadHqGrowthXmlData() {
    const std::string text = FileSystem::LoadFile("Data/hq_growth.xml");
    for (int row = 0; row < kHqCount; ++row) {
        growthRows[row] = ParseGrowthFile(text, UnitKeys(hqReadData[row].id), kMaxUnitLevel);
    }
}

void UserData::ReadSkillGrowthXmlData() {
    const std::string text = FileSystem::LoadFile("Data/skill_growth.xml");
    for (int skill = 0; skill < kSkillCount; ++skill) {
        skillGrowthRows[skill] = ParseGrowthFile(text, SkillKeys(skill), kMaxSkillLevel);
    }
}

void UserData::ReadHeroGrowthXmlData(bool /*reload*/, int slot) {
    const int id = TankOf(slot).id;
    const std::string text = FileSystem::LoadFile("Data/tank_" + std::to_string(id) + "_growth.xml");
    // The tanks follow the HQ units in growthRows: slot 2 has row 7.
    growthRows[kHqCount + slot] = ParseGrowthFile(text, UnitKeys(id), kMaxUnitLevel);
}
