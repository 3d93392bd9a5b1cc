#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Bytes.h"

enum class TextAlign : int { Left, Centre, Right };

struct TextImageStyle {
    int size = 0;
    TextAlign alignment = TextAlign::Left;
    int width = 0;                      // Where lines wrap, in pixels.
    std::uint32_t colour = 0xFFFFFFFF;  // ARGB.
    std::optional<int> lineGap{};       // Without one, the host keeps the gap it was given last.
};

// Has the host render the text, and returns the image file; no bytes when there is no image. Until the next
// text is rendered, Util::GetImageTextWidth and Util::GetImageTextHeight answer for this one.
engine::Bytes RenderTextImage(std::string_view text, const TextImageStyle& style);
