/*
 * Draws whole numbers, large numbers with letter suffixes and clock times from digit pictures, and
 * writes numbers as text. All drawing ends in DrawGlyph, which looks the picture up by font;
 * DrawDoubleNumber passes small values and its mantissa to DrawNumber. The text methods share the
 * slot PlayText::Number, so a returned reference shows whatever was written there last.
 */
#include <array>
#include <charconv>
#include <span>

#include "battle/LetterSuffix.h"
#include "battle/PlayTank.h"
#include "battle/TextFormat.h"
#include "data/Saturate.h"

namespace {

// Advances are the distances between the centres of neighbouring glyphs, in design units.
struct Font {
    // A pointer to member, since the table is constant while the pictures belong to a PlayTank.
    TextureList PlayTank::*glyphs;
    int firstGlyph;
    int digitAdvance;
    int letterAdvance;
};

// By NumberFont.
constexpr Font kFonts[] = {
    {&PlayTank::Number24Digits, 0, 16, 16},
    {&PlayTank::Number30Digits, 0, 16, 22},
    {&PlayTank::Number34Digits, 0, 18, 25},
    {&PlayTank::DamageDigits, 0, 32, 40},
    {&PlayTank::DamageDigits, Index(Glyph::FirstCritical), 50, 58},
};

// Nine digits, as many as the scratch array in DrawNumber holds.
constexpr int kLargestNumber = 999'999'999;
constexpr int kPlusGap = 6;

// The room that a trailing s takes when a number is aligned: the longer the number, the more.
int RoomForSeconds(int digits, int advance) {
    // With an advance of 16, 123 gets 0, 1234 gets 8 and 1234567 gets 16.
    if (digits >= 7) return advance;
    return digits >= 4 ? advance / 2 : 0;
}

// How far the point moves left so that the glyphs, a width of whole pixels, sit as aligned: by none, half or
// all of it.
constexpr int AlignShift(int width, NumberAlign align) {
    // Rests on the enum's values -1, 0 and 1: a width of 33 gives 0, 16 and 33.
    return width * (Index(align) + 1) / 2;
}

// In design units from the point: the tens and units of each field, with a colon between two fields. They
// follow the glyphs' size, so that a narrow window does not spread a time out.
constexpr float kShortTimeX[] = {-35, -15, 0, 15, 35};
constexpr float kLongTimeX[] = {-55, -35, -20, -5, 15, 30, 45, 65};

}  // namespace

void PlayTank::DrawGlyph(AnyIndex glyph, Point point, const NumberStyle& style) {
    const Font& font = kFonts[Index(style.font)];
    layer->Alpha_Effect((this->*font.glyphs)[font.firstGlyph + glyph.value], point, 0, style.opacity,
                        style.k);
}

void PlayTank::DrawNumber(int value, Point point, const NumberStyle& style) {
    if (value < 0 || value > kLargestNumber) return;
    const int base = kFonts[Index(style.font)].digitAdvance;
    const int advance = style.k == 1 ? base : static_cast<int>(style.k * base) + 1;
    std::array<char, 9> digitScratch{};
    const std::string_view digits(digitScratch.data(),
                                  std::to_chars(digitScratch.begin(), digitScratch.end(), value).ptr);
    const int count = static_cast<int>(digits.size());

    // Measured between the centres of the outer digits, so a single digit has no width and sits on
    // the point in every alignment.
    int width = static_cast<int>(advance * (count - 1) * at.scale);
    if (style.decoration == NumberDecoration::Seconds) {
        width = static_cast<int>(width + RoomForSeconds(count, advance) * at.scale);
    }
    point.x -= static_cast<float>(AlignShift(width, style.align));

    // The plus hangs left of the first digit and is not part of the width, so it does not move the
    // digits.
    if (style.decoration == NumberDecoration::Plus && style.font == NumberFont::Size30 && value > 0) {
        DrawGlyph(Glyph::Plus, point - at.Offset(advance + kPlusGap, 0), style);
    }
    for (int place = 0; place < count; ++place) {
        DrawGlyph(digits[place] - '0', point + at.Offset(place * advance, 0), style);
    }
    if (style.decoration == NumberDecoration::Seconds && style.font == NumberFont::Size24) {
        DrawGlyph(Glyph::Seconds, point + at.Offset(count * advance, 0), style);
    }
}

void PlayTank::DrawDoubleNumber(double value, Point point, const NumberStyle& style) {
    // Negated so that NaN, which fails every comparison, takes this way too instead of reaching
    // LetterSuffix.
    if (!(value >= kFirstSuffixedValue)) return DrawNumber(Truncate(value), point, style);
    const LetterSuffix shown(value);
    const bool digitsOnly = style.font == NumberFont::Size24;
    const float k = digitsOnly ? 1 : style.k;
    const float digit = kFonts[Index(style.font)].digitAdvance * k;
    const float letter = kFonts[Index(style.font)].letterAdvance * k;

    // The number is laid out from its decimal point.
    const int cells =
        3 + (shown.mantissa >= 10) + (shown.mantissa >= 100) + (style.decoration != NumberDecoration::None);
    const float letters = shown.secondLetter > 0 ? 2 * letter : letter;
    const float total = (cells + 1) * digit + letters;
    const float afterPoint = 2.5F * digit + letters;
    // Right puts the end of the whole width on the point, half a digit past the last letter's
    // centre. With Size30 at k 1, a mantissa of 12 and one letter, total is 5 * 16 + 22 = 102 and
    // afterPoint 40 + 22 = 62, so Centre moves the decimal point by 51 - 62 = -11 units.
    point.x += (total * (1 - Index(style.align)) / 2 - afterPoint) * at.scale;

    NumberStyle mantissaStyle = style;
    // Keeps the mantissa's last digit one advance from the decimal point, however long the
    // mantissa is.
    mantissaStyle.align = NumberAlign::Right;
    if (!digitsOnly) DrawGlyph(Glyph::Point, point, style);
    DrawNumber(shown.mantissa, point - at.Offset(digit, 0), mantissaStyle);
    if (digitsOnly) return;
    DrawGlyph(shown.decimals / 10, point + at.Offset(digit, 0), style);
    DrawGlyph(shown.decimals % 10, point + at.Offset(2 * digit, 0), style);
    // Letters count from 1 for A; a secondLetter of 0 means there is none.
    DrawGlyph(Nth(Glyph::LetterA, shown.firstLetter - 1), point + at.Offset(2 * digit + letter, 0), style);
    if (shown.secondLetter > 0) {
        DrawGlyph(Nth(Glyph::LetterA, shown.secondLetter - 1), point + at.Offset(2 * digit + letters, 0),
                  style);
    }
}

void PlayTank::DrawTimeNumber(TimeNumberMode mode, int hours, int minutes, int seconds, Point point,
                              float k) {
    if (mode == TimeNumberMode::Seconds) return DrawNumber(seconds, point, {.k = k});
    const int colon = Index(Glyph::Colon);
    // Each field must lie in 0 to 99: from 100 on, its tens would be 10 or more and pick a glyph
    // past the digits.
    const int all[] = {hours / 10,   hours % 10, colon,        minutes / 10,
                       minutes % 10, colon,      seconds / 10, seconds % 10};
    const auto offsets =
        mode == TimeNumberMode::MinutesSeconds ? std::span<const float>(kShortTimeX) : std::span(kLongTimeX);
    // The short form takes the last five glyphs, which drops the hours and their colon: 5 minutes
    // 7 seconds shows as 05:07.
    const auto glyphs = std::span(all).last(offsets.size());
    for (std::size_t place = 0; place < offsets.size(); ++place) {
        DrawGlyph(glyphs[place], point + at.Offset(offsets[place] * k, 0), {.k = k});
    }
}

void PlayTank::DrawTimeLeft(TimeNumberMode mode, TimerId timer, Point point, float k) {
    const MultiTimer::TimerData& left = timers[timer];
    DrawTimeNumber(mode, left.hours, left.minutes, left.seconds, point, k);
}

const std::string& PlayTank::DrawDoubleNumberText(double value) {
    if (!(value >= kFirstSuffixedValue)) return DrawNumberText(Truncate(value));
    const LetterSuffix shown(value);
    std::string& text = PlayString[PlayText::Number].text;
    // The decimals are written one digit at a time to keep a leading zero, as in 1.05.
    text = FormatText("%d.%d%d", {shown.mantissa, shown.decimals / 10, shown.decimals % 10});
    text += GetChracterAlphabet(shown.firstLetter);
    if (shown.secondLetter > 0) text += GetChracterAlphabet(shown.secondLetter);
    return text;
}

const std::string& PlayTank::DrawNumberText(int value) {
    return PlayString[PlayText::Number].text = std::to_string(value);
}

char PlayTank::GetChracterAlphabet(int power) {
    // 1 gives A and 26 gives Z; a power outside that range falls back to A.
    return power >= 1 && power <= 26 ? static_cast<char>('A' + power - 1) : 'A';
}
