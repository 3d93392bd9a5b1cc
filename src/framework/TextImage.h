#pragma once

#include <string_view>

#include "engine/Bytes.h"
#include "host/Util.h"

// Has the host render the text, and returns the image file; no bytes when there is no image. Until the next
// text is rendered, Util::GetImageTextWidth and Util::GetImageTextHeight answer for this one.
engine::Bytes RenderTextImage(std::string_view text, const TextImageStyle& style,
                              LineGap lineGap = LineGap::Send);
