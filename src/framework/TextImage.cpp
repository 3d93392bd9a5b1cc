#include "framework/TextImage.h"

engine::Bytes RenderTextImage(std::string_view text, const TextImageStyle& style, LineGap lineGap) {
    Util::SetStringSize(style.size);
    Util::SetStringAlignment(style.alignment);
    Util::SetStringWidth(style.width);
    Util::SetStringColor(style.color);
    if (lineGap == LineGap::Send) Util::SetStringLineGap(style.lineGap);
    Util::SetStringImage(text);
    return Util::GetTextImage(Util::GetImageTextLength());
}
