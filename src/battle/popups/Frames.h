// The text slots and styles that several popups share.
#pragma once

#include "battle/TextRecord.h"

// Centred white text, which most popups are written in.
constexpr TextImageStyle PopupStyle(int wrapWidth, int size = 32) {
    return {size, TextAlign::Centre, wrapWidth, kTextWhite, 4};
}

constexpr TextImageStyle kDialogMessageStyle = PopupStyle(760);
constexpr TextImageStyle kButtonCaptionStyle = PopupStyle(250);

struct DialogStyle {
    TextImageStyle message = kDialogMessageStyle;
    TextImageStyle caption = kButtonCaptionStyle;
};

// The slots of the dialog frame. A dialog keeps its other texts from FirstFree on.
enum class DialogText { Message = 2, LeftCaption, RightCaption, FirstFree };
