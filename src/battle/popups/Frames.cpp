// What all popups are made of: the text slots, the buttons, and the frames of the dialogs and the toasts.
#include "battle/popups/Frames.h"

#include "battle/PlayTank.h"

namespace {

// In design units.
constexpr int kBlackPanelHeight = 850;
// Also the length of the slide: popupSlide is this when the toast is just out of sight and 0 when
// it rests.
constexpr float kToastWidth = 1048;

// Compared with popup.popupFrame while the toast rests.
constexpr int kToastHoldFrames = 60;

}  // namespace

// Sets the text without rendering it. That is enough for a slot that is never drawn, such as the
// exit popup's notices.
void PlayTank::SetPopupString(AnyIndex slot, StringId id) {
    PopupString[slot].SetText(layer->getString(id));
}

// Renders the text that the slot already holds, so SetPopupString has to come first.
void PlayTank::SetPopupStringImage(AnyIndex slot, const TextImageStyle& style) {
    RenderSlot(PopupString[slot], PopupString[slot].text, style);
}

void PlayTank::WritePopupText(AnyIndex slot, StringId id, const TextImageStyle& style) {
    SetPopupString(slot, id);
    SetPopupStringImage(slot, style);
}

void PlayTank::WritePopupText(AnyIndex slot, std::string_view text, const TextImageStyle& style) {
    RenderSlot(PopupString[slot], text, style);
}

// Relies on the enumerators from `first` on being consecutive. The options popup turns on its nine
// buttons this way, starting at Music.
void PlayTank::EnablePopupButtons(PopupButton first, int count) {
    for (int index = 0; index < count; ++index) {
        PopupButtons[Nth(first, index)].SetOn(true);
    }
}

void PlayTank::DrawPopupButton(PopupButton button, AnyIndex captionSlot) {
    PopupButtons[button].View(layer);
    DrawText(PopupString[captionSlot], PopupButtons[button].pos);
}

// Tiles are placed by their middle, hence the half height: with 850 the middles lie at 425, 1275
// and so on. The loop goes on while a tile's top edge is inside the window, so the last one may
// hang over the lower edge. A height of zero would never end it.
void PlayTank::DrawBackdrop(const engine::TexturePtr& tile, int height, int opacity) {
    for (int top = 0; at.Top(0, top).y < at.screenH; top += height) {
        layer->Alpha_Effect(tile, at.Top(0, top + height / 2), 0, opacity);
    }
}

void PlayTank::DrawBlackBackdrop(int opacity) {
    DrawBackdrop(UiTextures[Ui::BlackPanel], kBlackPanelHeight, opacity);
}

// Prepares exactly what ViewDialog draws. Three slots are taken, 2 to 4, so a popup's own texts
// begin at FirstFree, which is 5.
void PlayTank::OpenDialog(StringId message, StringId left, StringId right, DialogStyle style) {
    EnablePopupButtons(PopupButton::DialogLeft);
    EnablePopupButtons(PopupButton::DialogRight);
    WritePopupText(DialogText::Message, message, style.message);
    WritePopupText(DialogText::LeftCaption, left, style.caption);
    WritePopupText(DialogText::RightCaption, right, style.caption);
}

void PlayTank::DrawDialogPlate() {
    layer->Draw(PopupTextures[PopupTexture::Dialog], at.Centre(0, -255));
}

// The slot is a parameter so that the cloud popup can show its result where the question stood.
void PlayTank::DrawDialog(AnyIndex messageSlot) {
    DrawDialogPlate();
    DrawText(PopupString[messageSlot], at.Centre(0, -367));
}

void PlayTank::ViewDialog() {
    DrawDialog(DialogText::Message);
    DrawPopupButton(PopupButton::DialogLeft, DialogText::LeftCaption);
    DrawPopupButton(PopupButton::DialogRight, DialogText::RightCaption);
}

void PlayTank::OpenToast() {
    popup.popupMotion = PopupMotion::SlidingIn;
    popup.popupSlide = kToastWidth;
}

// One step of the toast per call. It returns true only in the frame in which the toast has slid
// out and the popup is disposed of, so a caller can tell that there is nothing left to draw.
bool PlayTank::MoveToast() {
    if (popup.popupMotion == PopupMotion::SlidingIn) {
        if (!popup.SlideIn(list.glideSpeed)) return false;
        popup.popupMotion = PopupMotion::Idle;
        // The hold is counted from here. Nothing in this method advances popupFrame; the first
        // call that finds it above 60 starts the way out.
        popup.popupFrame = -1;
    } else if (popup.popupMotion == PopupMotion::Idle) {
        if (popup.popupFrame > kToastHoldFrames) DismissToast();
    } else if (popup.SlideOut(list.glideSpeed, kToastWidth)) {
        DisposePopup();
        return true;
    }
    return false;
}

void PlayTank::DrawToast(const engine::TexturePtr& icon, float iconScale) {
    // At slide 0 the plate's middle is 524 units inside the right edge, half its width, so it sits
    // flush. At 1048 the middle is 524 units outside and the toast is hidden.
    layer->Draw(PopupTextures[PopupTexture::Toast], at.Right(popup.popupSlide - kToastWidth / 2, -433));
    layer->Draw(icon, at.Right(popup.popupSlide - 875, -425), iconScale);
}

// The middle of a line of the toast's text, `y` from the middle of the window.
PlayTank::Point PlayTank::ToastLine(float y) const {
    return at.Right(popup.popupSlide - 408, y);
}

void PlayTank::TouchToast(TouchPhase phase) {
    // The motion is tested first because ClickedAnywhere plays the sound as it answers. A tap
    // during either slide is silent and changes nothing.
    if (popup.popupMotion == PopupMotion::Idle && ClickedAnywhere(phase)) DismissToast();
}

// Changes the motion alone; MoveToast does the sliding from its next call on. The timer and the
// tap both end here.
void PlayTank::DismissToast() {
    popup.popupMotion = PopupMotion::SlidingOut;
}

// The tap area would leave out both ends of a tall window.
bool PlayTank::ClickedAnywhere(TouchPhase phase) {
    if (phase != TouchPhase::Up) return false;
    sound->PlayEffectSound(SoundEffectId::Touch);
    return true;
}
