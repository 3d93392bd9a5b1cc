#include "battle/PlayTank.h"

void PlayTank::InitPopup(PopupId) {}
void PlayTank::DisposePopup() {}
void PlayTank::ViewPopup() {}
void PlayTank::TouchPopup(Point, TouchPhase) {}
void PlayTank::KeyBackPopup() {}
bool PlayTank::TouchTankBookPopup(Point, TouchPhase) {
    return false;
}
void PlayTank::ResetBookList() {}
void PlayTank::ViewBlackOutPopup() {}
