#pragma once

#include <SDL_ttf.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/Bitmap.h"
#include "desktop/Sdl.h"
#include "engine/Platform.h"
#include "host/Util.h"

namespace desktop {

// A character is set in the first of these that has it.
inline constexpr std::array<std::string_view, 2> kFontFiles{"Fonts/RobotoCondensed-Bold.ttf",
                                                            "Fonts/NanumSquareB.ttf"};

// The game draws every text this many pixels below the middle of its plate, so the letters stand as far
// above the middle of their image.
inline constexpr int kTextLift = 3;

// Where something starts that has this much width to spare.
constexpr int Indent(TextAlign alignment, int spareWidth) {
    if (alignment == TextAlign::Centre) return spareWidth / 2;
    return alignment == TextAlign::Right ? spareWidth : 0;
}

// A text broken into lines, and the size of its picture: as wide as the widest line.
struct TextLayout {
    struct Line {
        std::u32string text;
        int width = 0;
    };

    TextImageStyle style;
    std::vector<Line> lines;
    int width = 0;
    int height = 0;
};

// Sets Latin and Korean text in the package's fonts.
class TextRasteriser {
public:
    // Throws when the package lacks a font.
    explicit TextRasteriser(engine::Files& files);
    ~TextRasteriser();
    TextRasteriser(const TextRasteriser&) = delete;
    TextRasteriser& operator=(const TextRasteriser&) = delete;

    // Lines end at newlines and wrap at spaces; a word that is too long for a line is broken. A text with
    // nothing to show has no lines and no size.
    TextLayout Arrange(std::string_view text, const TextImageStyle& style);
    Bitmap Paint(const TextLayout& layout);

private:
    using Fonts = std::array<Handle<TTF_Font, TTF_CloseFont>, kFontFiles.size()>;

    const Fonts& FontsOfSize(int size);

    std::array<engine::Bytes, kFontFiles.size()> fontFiles;
    std::map<int, Fonts> fontsBySize;
};

}  // namespace desktop
