/*
 * Turns text into pictures in two steps: Arrange breaks it into measured lines, and Paint draws
 * that layout into a bitmap. Both split a line into runs with the same function, so the painted
 * fonts match the measured ones. Fonts are opened once for each size and kept until the rasteriser
 * goes.
 */
#include "desktop/TextRasteriser.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "host/Unicode.h"

namespace desktop {
namespace {

using FontList = std::span<const Handle<TTF_Font, TTF_CloseFont>>;

constexpr int kLargestSize = 400;

// In ems. Capitals and Hangul have their middle at the same height, so they share one baseline.
constexpr float kMiddleAboveBaseline = 0.35F;
constexpr float kInkAboveMiddle = 0.56F;
constexpr float kLineHeight = 1.17F;

int Pixels(float ems, const TextImageStyle& style) {
    return static_cast<int>(std::lround(ems * style.size));
}

int LinePitch(const TextImageStyle& style) {
    return Pixels(kLineHeight, style) + style.lineGap;
}

// When no font has the character, the first one draws its own mark for a missing glyph. The list
// must not be empty.
TTF_Font* FontFor(FontList fonts, char32_t character) {
    for (const auto& font : fonts) {
        if (TTF_GlyphIsProvided32(font.get(), character) != 0) return font.get();
    }
    return fonts.front().get();
}

// A stretch of a line in one font.
struct Run {
    TTF_Font* font = nullptr;
    std::string text;

    // The run is measured as a whole, so that kerning between its characters counts.
    int Width() const {
        int width = 0;
        TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
        return width;
    }
};

std::vector<Run> SplitIntoRuns(FontList fonts, std::u32string_view line) {
    std::vector<Run> runs;
    for (const char32_t& character : line) {
        TTF_Font* font = FontFor(fonts, character);
        if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
        runs.back().text += EncodeUtf8({&character, 1});
    }
    return runs;
}

int Measure(FontList fonts, std::u32string_view line) {
    int width = 0;
    for (const Run& run : SplitIntoRuns(fonts, line)) {
        width += run.Width();
    }
    return width;
}

// How many characters of a paragraph that is too wide go on its first line: at least one.
std::size_t FirstLineLength(FontList fonts, std::u32string_view paragraph, int wrapWidth) {
    const auto fits = [&](std::size_t length) {
        return Measure(fonts, paragraph.substr(0, length)) <= wrapWidth;
    };
    // Whole words are added while they fit. In "aa bb cc" the ends tried are 2, 5 and 8; if only
    // the first two fit, the line is "aa bb".
    std::size_t length = 0;
    while (length < paragraph.size()) {
        const std::size_t word = paragraph.find_first_not_of(U' ', length);
        const std::size_t wordEnd = std::min(paragraph.find(U' ', word), paragraph.size());
        if (!fits(wordEnd)) break;
        length = wordEnd;
    }
    if (length > 0) return length;

    // Not even the first word fits, so it is broken between characters. The first is taken
    // unmeasured, which keeps Wrap moving forward however narrow the width is.
    do {
        ++length;
    } while (length < paragraph.size() && fits(length + 1));
    return length;
}

// Spaces vanish where a line wraps, and nowhere else: the game sets figures hard against a text's end.
void Wrap(FontList fonts, std::u32string_view paragraph, TextLayout& layout) {
    const int wrapWidth = layout.style.width;
    // The body runs once even for an empty paragraph, so a blank line in the text keeps its place.
    do {
        std::u32string_view line = paragraph;
        int width = Measure(fonts, line);
        // A wrap width of 0 or less means that lines are not wrapped.
        if (wrapWidth > 0 && width > wrapWidth) {
            line = paragraph.substr(0, FirstLineLength(fonts, paragraph, wrapWidth));
            width = Measure(fonts, line);
        }
        layout.lines.push_back({std::u32string(line), width});
        layout.width = std::max(layout.width, width);
        // After "aa bb" of "aa bb cc" the rest starts at 6, past the space. When the whole
        // paragraph was taken, nothing is found and the minimum empties it.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', line.size()), paragraph.size()));
    } while (!paragraph.empty());
}

std::u32string Printable(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    // Tabs have to become spaces before the control characters go, or they would go too. Of a
    // "\r\n" only the newline stays.
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    return characters;
}

// Answers the run's width.
int PaintRun(Bitmap& picture, const Run& run, int left, int baseline, engine::Color color) {
    // The ink is white because only its alpha is used, as the coverage with which the real colour
    // is blended in.
    const SurfaceHandle ink(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), {255, 255, 255, 255}));
    if (!ink) return 0;

    // The rendered image starts at the font's ascent, so runs of fonts with different ascents
    // still meet on one baseline.
    const int top = baseline - TTF_FontAscent(run.font);
    for (int y = 0; y < ink->h; ++y) {
        // The pitch counts bytes, and a pixel has four.
        const Uint32* row = static_cast<const Uint32*>(ink->pixels) + y * ink->pitch / 4;
        for (int x = 0; x < ink->w; ++x) {
            if (const int coverage = row[x] >> 24) picture.Blend(left + x, top + y, color, coverage);
        }
    }
    return ink->w;
}

}  // namespace

TextRasteriser::TextRasteriser(engine::Files& files) {
    for (std::size_t i = 0; i < kFontFiles.size(); ++i) {
        std::optional<engine::Bytes> file = files.ReadPackaged(kFontFiles[i]);
        if (!file) throw std::runtime_error("the package lacks " + std::string(kFontFiles[i]));
        fontFiles[i] = std::move(*file);
    }
    // This comes last because a constructor that throws gets no destructor, and so no TTF_Quit.
    if (TTF_Init() != 0) throw SdlError("cannot set text");
}

TextRasteriser::~TextRasteriser() {
    // Members are destroyed only after this body, but fonts have to be closed before the library
    // shuts down.
    fontsBySize.clear();
    TTF_Quit();
}

TextLayout TextRasteriser::Arrange(std::string_view text, const TextImageStyle& style) {
    TextLayout layout{.style = style, .lines = {}};
    layout.style.size = std::clamp(style.size, 1, kLargestSize);
    // A gap no lower than minus the size keeps lines from stepping upwards: at size 40 the pitch
    // is at least 47 - 40 = 7.
    layout.style.lineGap = std::clamp(style.lineGap, -layout.style.size, kLargestSize);

    const std::u32string characters = Printable(text);
    // A newline at the very end adds no line, while two in a row leave an empty one between them.
    for (std::size_t start = 0; start < characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        Wrap(FontsOfSize(layout.style.size), std::u32string_view(characters).substr(start, end - start),
             layout);
        start = end + 1;
    }
    if (layout.width == 0) return {};

    const int furtherLines = static_cast<int>(layout.lines.size()) - 1;
    // At size 40 one line is 2 * (22 + 3) = 50 high, and a second line without a gap makes it 97.
    layout.height =
        2 * (Pixels(kInkAboveMiddle, layout.style) + kTextLift) + furtherLines * LinePitch(layout.style);
    return layout;
}

Bitmap TextRasteriser::Paint(const TextLayout& layout) {
    const TextImageStyle& style = layout.style;
    Bitmap picture(layout.width, layout.height);
    // At size 40 this is 22 + 14 = 36, which puts the middle of the letters at 22, three pixels
    // above the middle of a picture 50 high.
    int baseline = Pixels(kInkAboveMiddle, style) + Pixels(kMiddleAboveBaseline, style);
    for (const TextLayout::Line& line : layout.lines) {
        int left = Indent(style.alignment, layout.width - line.width);
        for (const Run& run : SplitIntoRuns(FontsOfSize(style.size), line.text)) {
            left += PaintRun(picture, run, left, baseline, FromArgb(style.color));
        }
        baseline += LinePitch(style);
    }
    return picture;
}

const TextRasteriser::Fonts& TextRasteriser::FontsOfSize(int size) {
    if (const auto known = fontsBySize.find(size); known != fontsBySize.end()) return known->second;

    Fonts fonts;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        // SDL_TRUE hands the stream over, to be closed along with the font.
        fonts[i].reset(TTF_OpenFontRW(StreamOf(fontFiles[i]), SDL_TRUE, size));
        if (!fonts[i]) throw SdlError("cannot read " + std::string(kFontFiles[i]));
        TTF_SetFontHinting(fonts[i].get(), TTF_HINTING_LIGHT);
    }
    // A size is stored only once all its fonts are open. Entries of a map stay where they are, so
    // references given out earlier remain valid when sizes are added.
    return fontsBySize[size] = std::move(fonts);
}

}  // namespace desktop
