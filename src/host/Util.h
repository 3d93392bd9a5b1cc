#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Bytes.h"
#include "host/Analytics.h"

enum class TextAlign : std::int32_t { Left = 0, Centre = 1, Right = 2 };

// How the host draws a text. It keeps each value until that value is set again.
struct TextImageStyle {
    int size = 32;  // The font's em, in pixels.
    TextAlign alignment = TextAlign::Left;
    int width = 1080;                  // Lines wrap here.
    std::uint32_t color = 0xFFFFFFFF;  // ARGB.
    int lineGap = 0;
};

// With Keep the style's line gap is not sent, and the host goes on with the one it has.
enum class LineGap { Send, Keep };

enum class PushTimerKind : std::int32_t { First = 1, Second = 2, Third = 3 };

// The host's odd jobs: text images, analytics and push notifications. Texts are UTF-8.
class Util {
public:
    static void SetStringSize(int size);
    static void SetStringAlignment(TextAlign alignment);
    static void SetStringWidth(int width);
    static void SetStringColor(std::uint32_t argb);
    static void SetStringLineGap(int gap);
    // All five of the above, in that order.
    static void SetStringStyle(const TextImageStyle& style, LineGap lineGap = LineGap::Send);

    // Has the text drawn. The queries below answer for it until the next text is sent.
    static void SetStringImage(std::string_view text);
    static int GetImageTextLength();
    // An encoded image file: `length` bytes of it, or as many as the host has.
    static engine::Bytes GetTextImage(int length);
    static int GetImageTextWidth();
    static int GetImageTextHeight();

    static void igaWorksFirstTimeExperience(FirstTimeEvent event);
    static void igaWorksRetentione(RetentionEvent event);
    static void SetStrStage(std::string_view text);
    static void SetStrPromotion(std::string_view text);

    static void StartPushTimer(std::string_view text, PushTimerKind kind);
    static void DeletePushTimer();

    static void SetDebugCode(int code);
};
