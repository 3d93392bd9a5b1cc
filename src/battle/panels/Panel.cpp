#include "battle/PlayTank.h"

void PlayTank::SetPause(MenuTab tab) {
    if (!gamePause.open) gamePause.On(tab);
}
void PlayTank::DisposePause() {
    gamePause.Off();
}
void PlayTank::ViewPause() {}
bool PlayTank::TouchPause(Point, TouchPhase) {
    return false;
}
void PlayTank::ResetList() {}
void PlayTank::ChkStateMenuList() {}
void PlayTank::ChkHqMenuMaxUpgrade() {}
void PlayTank::ChkHeroMenuMaxUpgrade() {}
void PlayTank::ChkHeroMenuUpgradeUnit(int slot) {
    userData->RefreshHeroPreview(slot);
}
void PlayTank::SetLabString(bool, int) {}
void PlayTank::SetAchieveString(bool, int) {}
void PlayTank::SetAchieveMenuListString(int) {}
void PlayTank::RewardAchieve(int, int) {}
void PlayTank::SetShopMenuListString(int) {}
void PlayTank::ShowTankLock(int) {}
std::string PlayTank::LabEffectText(int, float) {
    return {};
}
std::string PlayTank::SkillValueText(int, int) {
    return {};
}
