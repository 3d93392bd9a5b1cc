/*
 * Turns the game's enums, colours and string views into the plain integers and zero-ended strings
 * that the host functions take. For a text image the style goes first, then the text, and only
 * then do the queries for length, bytes and size have an answer.
 */
#include "host/Util.h"

#include <string>

#include "host/Exports.h"

void Util::SetStringSize(int size) {
    JNI_SetStringSize(size);
}

void Util::SetStringAlignment(TextAlign alignment) {
    JNI_SetStringAlignment(static_cast<int>(alignment));
}

void Util::SetStringWidth(int width) {
    JNI_SetStringWidth(width);
}

// The cast keeps the bits, since Java's int is signed: 0xFFFFFFFF is sent as -1.
void Util::SetStringColor(std::uint32_t argb) {
    JNI_SetStringColor(static_cast<int>(argb));
}

void Util::SetStringLineGap(int gap) {
    JNI_SetStringLineGap(gap);
}

void Util::SetStringStyle(const TextImageStyle& style, LineGap lineGap) {
    SetStringSize(style.size);
    SetStringAlignment(style.alignment);
    SetStringWidth(style.width);
    SetStringColor(style.color);
    if (lineGap == LineGap::Send) SetStringLineGap(style.lineGap);
}

void Util::SetStringImage(std::string_view text) {
    // A view need not end with a zero byte, so it is copied; the temporary string lives until the
    // call has returned.
    JNI_SetStringImage(std::string(text).c_str());
}

int Util::GetImageTextLength() {
    return JNI_GetImageTextLength();
}

// Empty when the length is 0 or less or when the host delivers nothing.
engine::Bytes Util::GetTextImage(int length) {
    engine::Bytes image;
    JNI_GetTextImage(image, length);
    return image;
}

int Util::GetImageTextWidth() {
    return JNI_GetImageTextWidth();
}

int Util::GetImageTextHeight() {
    return JNI_GetImageTextHeight();
}

void Util::igaWorksFirstTimeExperience(FirstTimeEvent event) {
    JNI_FirstTimeExperience(static_cast<int>(event));
}

void Util::igaWorksRetentione(RetentionEvent event) {
    JNI_Retentione(static_cast<int>(event));
}

void Util::SetStrStage(std::string_view text) {
    JNI_SetStage(std::string(text).c_str());
}

void Util::SetStrPromotion(std::string_view text) {
    JNI_SetStrPromotion(std::string(text).c_str());
}

// The enum's values 1 to 3 are the very kinds that JNI_StartPushTimer accepts.
void Util::StartPushTimer(std::string_view text, PushTimerKind kind) {
    JNI_StartPushTimer(std::string(text).c_str(), static_cast<int>(kind));
}

void Util::DeletePushTimer() {
    JNI_DeletePushTimer();
}

void Util::SetDebugCode(int code) {
    JNI_SetDebugCode(code);
}
