/*
 * Lays out a card of texts in design pixels, paints it into bitmaps and hands them out as sprites
 * scaled to the window. The constructor works downwards: it measures each part, notes where its
 * text goes and moves on a running height, which ends as the height of the plate. Painting waits
 * for Sprites, because the plate's bitmap needs that final height. The rasteriser is held by
 * reference and used again for painting, so it must outlive the card.
 */
#include "desktop/Card.h"

#include <algorithm>

#include "host/Unicode.h"

namespace desktop {
namespace {

// In pixels of a 1080 x 1920 window.
constexpr engine::Size kDesignSize{1080, 1920};
constexpr int kWidth = 880;
constexpr int kOutline = 5;
constexpr int kRadius = 28;
constexpr int kHeaderHeight = 124;
constexpr int kBrassLine = 5;
constexpr int kMargin = 44;
constexpr int kGap = 32;
constexpr int kRowHeight = 76;
constexpr int kRowPitch = 86;
constexpr int kRowPadding = 28;
constexpr int kButtonWidth = 340;
constexpr int kButtonHeight = 112;
constexpr int kButtonLip = 8;
constexpr int kTextWidth = kWidth - 2 * kMargin;

constexpr engine::Color kShade = FromArgb(0xB0000000);
constexpr engine::Color kInk = FromArgb(0xFF14181C);
constexpr engine::Color kHeaderTop = FromArgb(0xFF46566A);
constexpr engine::Color kHeaderBottom = FromArgb(0xFF303C4A);
constexpr engine::Color kSteelTop = FromArgb(0xFF2D3945);
constexpr engine::Color kSteelBottom = FromArgb(0xFF222B34);
constexpr engine::Color kBrass = FromArgb(0xFFC9962E);
constexpr engine::Color kWell = FromArgb(0xFF181E25);
constexpr engine::Color kButtonTop = FromArgb(0xFFF09A2E);
constexpr engine::Color kButtonBottom = FromArgb(0xFFCC7412);
constexpr engine::Color kButtonSide = FromArgb(0xFF854A0A);
constexpr engine::Color kHeldTint = FromArgb(0xFFC0C0C0);

constexpr TextImageStyle kTitleStyle{54, TextAlign::Centre, kTextWidth, 0xFFFFFFFF, 0};
constexpr TextImageStyle kMessageStyle{40, TextAlign::Centre, kTextWidth, 0xFFFFFFFF, 12};
constexpr TextImageStyle kFigureStyle{150, TextAlign::Centre, kTextWidth, 0xFFFFD24A, 0};
constexpr TextImageStyle kLabelStyle{38, TextAlign::Left, kTextWidth, 0xFFFFFFFF, 0};
constexpr TextImageStyle kValueStyle{38, TextAlign::Right, kTextWidth, 0xFFFFD24A, 0};
constexpr TextImageStyle kFootnoteStyle{32, TextAlign::Centre, kTextWidth, 0xFF9FB0C0, 8};
constexpr TextImageStyle kButtonStyle{46, TextAlign::Centre, kButtonWidth, 0xFFFFFFFF, 0};

// A band of a picture between two heights, inset from both sides.
engine::Rect Band(const Bitmap& picture, float inset, float top, float bottom) {
    // The last two arguments are both heights on the picture: 124 and 129 with an inset of 5 on
    // the 880 wide plate give a rectangle at (5, 124), 870 wide and 5 high.
    return {inset, top, picture.Width() - 2 * inset, bottom - top};
}

Bitmap PaintShade() {
    Bitmap pixel(1, 1);
    pixel.Blend(0, 0, kShade);
    return pixel;
}

}  // namespace

Card::Card(const CardContent& content, TextRasteriser& textRasteriser, engine::Size windowSize)
    : rasteriser(textRasteriser),
      window(windowSize),
      scale(std::min(window.width / kDesignSize.width, window.height / kDesignSize.height)) {
    Place(rasteriser.Arrange(content.title, kTitleStyle), (kOutline + kHeaderHeight) / 2);
    height = kHeaderHeight + kMargin;
    AddParagraph(content.message, kMessageStyle);
    AddParagraph(content.figure, kFigureStyle);
    for (const CardContent::Row& row : content.rows) {
        AddRow(row);
    }
    // AddRow leaves 86 - 76 = 10 pixels below the last row, so 22 more make up the usual gap of
    // 32.
    if (!content.rows.empty()) height += kGap - (kRowPitch - kRowHeight);
    // The footnote has what the window leaves of its height, above the button and the margin below.
    const int below = (content.button.empty() ? 0 : kButtonHeight + kGap) + kMargin - kGap;
    // Dividing by the scale turns window pixels into design pixels. A 540 x 960 window has a scale
    // of 0.5 and so a height of 1920; with 600 used and a button, 1920 - 600 - 32 - 156 = 1132
    // remain.
    const int room = static_cast<int>(window.height / scale) - height - kGap - below;
    AddParagraph(Fitting(content.footnote, kFootnoteStyle, room), kFootnoteStyle);
    if (!content.button.empty()) {
        buttonCaption = rasteriser.Arrange(content.button, kButtonStyle);
        buttonMiddle = height + kButtonHeight / 2;
        height += kButtonHeight + kGap;
    }
    // The part added last ended in a gap of 32; 12 more turn that into the bottom margin of 44.
    height += kMargin - kGap;
}

bool Card::ButtonContains(engine::Point point) const {
    if (!buttonMiddle) return false;
    // The position comes from the same function that places the drawn button, so the two agree; it
    // needs no texture, and works before the card is painted.
    const engine::Point centre = SpriteAt(nullptr, *buttonMiddle).position;
    return engine::Rect::Around(centre, {kButtonWidth * scale, kButtonHeight * scale}).Contains(point);
}

std::vector<engine::Sprite> Card::Sprites(engine::Display& display, bool buttonHeld) {
    // The plate stands for all three textures: they are made together, and later calls reuse them.
    if (!plate) {
        shade = display.Decode(PaintShade().EncodeBmp(), {});
        plate = display.Decode(PaintPlate().EncodeBmp(), {});
        button = display.Decode(PaintButton().EncodeBmp(), {});
    }
    const engine::Point centre{window.width / 2, window.height / 2};
    std::vector<engine::Sprite> sprites{
        {.texture = shade, .position = centre, .scaleX = window.width, .scaleY = window.height},
        SpriteAt(plate, height / 2),
    };
    if (buttonMiddle) {
        sprites.push_back(SpriteAt(button, *buttonMiddle));
        if (buttonHeld) sprites.back().color = kHeldTint;
    }
    return sprites;
}

void Card::AddParagraph(std::string_view text, const TextImageStyle& style) {
    if (text.empty()) return;
    const TextLayout layout = rasteriser.Arrange(text, style);
    Place(layout, height + layout.height / 2);
    height += layout.height + kGap;
}

// A text too long for the room, such as the path of a folder far down, gives up its middle to an ellipsis.
std::string Card::Fitting(std::string_view text, const TextImageStyle& style, int room) {
    if (rasteriser.Arrange(text, style).height <= room) return std::string(text);
    const std::u32string characters = DecodeUtf8(text);
    // The front gets the odd character: 5 kept out of abcdefghij give abc…ij. Cutting between code
    // points, not bytes, keeps the UTF-8 whole.
    const auto shortened = [&characters](std::size_t kept) {
        return EncodeUtf8(characters.substr(0, kept - kept / 2) + U'\u2026' +
                          characters.substr(characters.size() - kept / 2));
    };
    // Halves the range between a count that fits and one that does not. The whole text has just
    // failed, and 0, the ellipsis alone, is taken to fit without a test. For 100 characters it
    // tries 50, then 25 or 75, until the two counts are neighbours.
    std::size_t fits = 0;
    for (std::size_t fails = characters.size(); fails - fits > 1;) {
        const std::size_t kept = (fits + fails) / 2;
        (rasteriser.Arrange(shortened(kept), style).height <= room ? fits : fails) = kept;
    }
    return shortened(fits);
}

// Label and value share one middle line, one aligned left and the other right. The top is kept for
// PaintPlate, which puts a well behind them.
void Card::AddRow(const CardContent::Row& row) {
    Place(rasteriser.Arrange(row.label, kLabelStyle), height + kRowHeight / 2);
    Place(rasteriser.Arrange(row.value, kValueStyle), height + kRowHeight / 2);
    rowTops.push_back(height);
    height += kRowPitch;
}

void Card::Place(TextLayout layout, int middle) {
    constexpr int kInset = kMargin + kRowPadding;
    const int left = kInset + Indent(layout.style.alignment, kWidth - 2 * kInset - layout.width);
    const int top = middle - layout.height / 2 + kTextLift;
    texts.push_back({std::move(layout), left, top});
}

// Each layer covers part of those before it, so the order matters, with the texts last. The ink
// fills the whole plate and stays visible as a 5 pixel outline; the inner radius of 28 - 5 = 23
// keeps that outline even round the corners.
Bitmap Card::PaintPlate() const {
    Bitmap picture(kWidth, height);
    constexpr int kInnerRadius = kRadius - kOutline;
    constexpr int kBodyTop = kHeaderHeight + kBrassLine;
    picture.FillRounded(Band(picture, 0, 0, height), kRadius, kInk, kInk);
    // Reaches 28 pixels below the brass line, so that its rounded lower corners end up under the
    // body.
    picture.FillRounded(Band(picture, kOutline, kOutline, kBodyTop + kRadius), kInnerRadius, kHeaderTop,
                        kHeaderBottom);
    // The body is square where it meets the header.
    picture.FillRounded(Band(picture, kOutline, kBodyTop, kBodyTop + kRadius), 0, kSteelTop, kSteelTop);
    // Its rounded upper corners let the square strip beneath show through, which has the colour
    // that this shading starts with.
    picture.FillRounded(Band(picture, kOutline, kBodyTop, height - kOutline), kInnerRadius, kSteelTop,
                        kSteelBottom);
    picture.FillRounded(Band(picture, kOutline, kHeaderHeight, kBodyTop), 0, kBrass, kBrass);
    for (const int top : rowTops) {
        picture.FillRounded(Band(picture, kMargin, top, top + kRowHeight), kRadius / 2.0F, kWell, kWell);
    }
    for (const PlacedText& text : texts) {
        picture.Paste(rasteriser.Paint(text.layout), text.left, text.top);
    }
    return picture;
}

Bitmap Card::PaintButton() const {
    Bitmap picture(kButtonWidth, kButtonHeight);
    constexpr int kFaceRadius = 18;
    // 112 - 5 - 8 = 99: the darker side runs on to 107 and shows as a lip of 8 pixels under the
    // face.
    constexpr int kFaceBottom = kButtonHeight - kOutline - kButtonLip;
    picture.FillRounded(Band(picture, 0, 0, kButtonHeight), kFaceRadius + kOutline, kInk, kInk);
    picture.FillRounded(Band(picture, kOutline, kOutline, kFaceBottom + kButtonLip), kFaceRadius, kButtonSide,
                        kButtonSide);
    picture.FillRounded(Band(picture, kOutline, kOutline, kFaceBottom), kFaceRadius, kButtonTop,
                        kButtonBottom);
    picture.Paste(rasteriser.Paint(buttonCaption), (kButtonWidth - buttonCaption.width) / 2,
                  (kOutline + kFaceBottom - buttonCaption.height) / 2 + kTextLift);
    return picture;
}

// Centred across the window, at a height on the plate.
engine::Sprite Card::SpriteAt(engine::TexturePtr texture, int middle) const {
    // For a plate 800 high in a 540 x 960 window, with a scale of 0.5, a middle of 700 lands at
    // 480 + (700 - 400) * 0.5 = 630.
    const engine::Point centre{window.width / 2, window.height / 2 + (middle - height / 2.0F) * scale};
    return {.texture = std::move(texture), .position = centre, .scaleX = scale, .scaleY = scale};
}

}  // namespace desktop
