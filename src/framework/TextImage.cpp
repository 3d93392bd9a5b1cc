/*
 * Util holds state between these calls, so style, text and fetch keep this order.
 */
#include "framework/TextImage.h"

engine::Bytes RenderTextImage(std::string_view text, const TextImageStyle& style, LineGap lineGap) {
    Util::SetStringStyle(style, lineGap);
    Util::SetStringImage(text);
    return Util::GetTextImage(Util::GetImageTextLength());
}
