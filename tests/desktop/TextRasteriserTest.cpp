/*
 * Checks how text is broken into lines, measured and painted. Arrange turns text and style into a
 * layout, and Paint turns that layout into a bitmap, so the tests look either at the lines or at
 * the painted pixels. Expected widths are measured with the same rasteriser, not written as
 * numbers, so the wrapping tests do not depend on the metrics of a font.
 */
#include <gmock/gmock.h>

#include "desktop/TextRasteriser.h"
#include "headless/MemoryFiles.h"
#include "host/Unicode.h"

namespace desktop {
namespace {

using testing::ElementsAre;

// The box around the painted pixels, right and bottom exclusive. It starts inside out, so the
// first pixel found sets all four sides; a picture without ink leaves it that way.
struct Ink {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = 0;
    int bottom = 0;
};

Ink InkOf(const Bitmap& picture, int fromRow = 0) {
    Ink ink;
    for (int y = fromRow; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Faint pixels at the smoothed edges of glyphs do not count as ink.
            if (picture.At(x, y).alpha < 64) continue;
            // Rows are visited downwards, so the latest y + 1 is the lowest and bottom needs no
            // max.
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    }
    return ink;
}

class TextRasteriserTest : public testing::Test {
protected:
    static headless::MemoryFiles Package() {
        headless::MemoryFiles package;
        package.packageDir = TANK_PACKAGE_DIR;
        return package;
    }

    int WidthOf(std::string_view text) { return rasteriser.Arrange(text, {}).width; }

    std::vector<std::string> Lines(std::string_view text, int wrapWidth) {
        const TextLayout layout = rasteriser.Arrange(text, {.width = wrapWidth});
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines) {
            lines.push_back(EncodeUtf8(line.text));
        }
        return lines;
    }

    Bitmap Paint(std::string_view text, const TextImageStyle& style) {
        return rasteriser.Paint(rasteriser.Arrange(text, style));
    }

    // Must stay ahead of rasteriser, which is constructed from it.
    headless::MemoryFiles files = Package();
    TextRasteriser rasteriser{files};
};

TEST_F(TextRasteriserTest, WrapsAtSpacesAndBreaksOnlyWordsThatAreTooLong) {
    // A line may fill the width exactly, and both spaces at the break vanish; one pixel less moves
    // "tank" down.
    EXPECT_THAT(Lines("heavy tank  ahead", WidthOf("heavy tank")), ElementsAre("heavy tank", "ahead"));
    EXPECT_THAT(Lines("heavy tank", WidthOf("heavy tank") - 1), ElementsAre("heavy", "tank"));
    EXPECT_THAT(Lines("적 전차 T-34 발견", WidthOf("적 전차 T-34")), ElementsAre("적 전차 T-34", "발견"));
    // A word wider than the line is cut where it is full: seven zeros become 3 + 3 + 1.
    EXPECT_THAT(Lines("a 0000000", WidthOf("000")), ElementsAre("a", "000", "000", "0"));
    // Even a width too small for one character puts one on each line, so wrapping moves on.
    EXPECT_THAT(Lines("전차", 1), ElementsAre("전", "차"));
    EXPECT_THAT(Lines("one\r\n\ntwo", 500), ElementsAre("one", "", "two"));
}

TEST_F(TextRasteriserTest, TheImageIsAsWideAsItsWidestLineWithItsTrailingSpace) {
    EXPECT_EQ(WidthOf("a\nthe widest\nb"), WidthOf("the widest"));
    EXPECT_NEAR(InkOf(Paint("Tiger 전차", {})).right, WidthOf("Tiger 전차"), 3);
    EXPECT_GT(WidthOf("Goal: "), WidthOf("Goal:"));
}

TEST_F(TextRasteriserTest, AlignmentAndGapPlaceTheLines) {
    const int spare = WidthOf("a long first line") - WidthOf("H");
    // The height of a one-line image, used as the first row to scan, so that the ink found belongs
    // to "H" and not to the long line above.
    const int secondLine = rasteriser.Arrange("H", {}).height;
    const auto inkOf = [&](TextAlign alignment, int gap) {
        return InkOf(Paint("a long first line\nH", {.alignment = alignment, .lineGap = gap}), secondLine);
    };
    const Ink left = inkOf(TextAlign::Left, 4);
    EXPECT_EQ(inkOf(TextAlign::Centre, 4).left, left.left + spare / 2);
    EXPECT_EQ(inkOf(TextAlign::Right, 4).left, left.left + spare);
    // There is one gap between two lines, so raising it from 4 to 15 moves the second by 11.
    EXPECT_EQ(inkOf(TextAlign::Left, 15).bottom, left.bottom + 11);
}

TEST_F(TextRasteriserTest, BothScriptsStandJustAboveTheMiddle) {
    for (const int size : {24, 32, 40, 64}) {
        for (const char* text : {"HE", "업그레이드"}) {
            const Bitmap picture = Paint(text, {.size = size});
            const Ink ink = InkOf(picture);
            // The ink's middle should lie kTextLift above the picture's middle; 2.0 keeps half
            // pixels.
            EXPECT_NEAR((ink.top + ink.bottom) / 2.0, picture.Height() / 2.0 - kTextLift, 1.5)
                << text << size;
        }
    }
}

TEST_F(TextRasteriserTest, EmptyAndMalformedTextsAreSafe) {
    EXPECT_TRUE(Paint("", {}).EncodeBmp().empty());
    EXPECT_TRUE(Paint("\n", {}).EncodeBmp().empty());
    // One U+FFFD stands for each broken sequence, not each byte: the cut-off EC A0, then after the
    // space a stray 80, the overlong C0 80, the surrogate ED A0 80 and the lone F4.
    EXPECT_THAT(Lines("a\xEC\xA0 \x80\xC0\x80\xED\xA0\x80\xF4", 500),
                ElementsAre("a\uFFFD \uFFFD\uFFFD\uFFFD\uFFFD"));
    EXPECT_GT(Paint("\xFF🎖", {.size = -5, .width = -1, .lineGap = -1000}).Height(), 0);
}

}  // namespace
}  // namespace desktop
