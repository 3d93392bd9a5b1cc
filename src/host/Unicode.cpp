/*
 * Converts text between UTF-8, single characters and UTF-16. DecodeUtf8 takes characters off the
 * front until nothing is left and replaces what is malformed; the two encoders do no checks of
 * their own and expect valid characters.
 */
#include "host/Unicode.h"

#include <array>
#include <bit>

namespace {

// The first character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> kFirstOfLength{0, 0x80, 0x800, 0x10000};
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;

// Removes one character from the front of the text, which must not be empty. The lead byte's count
// of leading one bits gives the length: 0xE2 has three.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // One leading bit marks a continuation byte without a lead. Only the single byte is consumed.
    if (length == 1 || length > 4) return kReplacementCharacter;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, so a character that begins there is still decoded.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= kHighSurrogate && character <= kLastSurrogate;
    // Refuses overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes require.
    const bool inRange = character >= kFirstOfLength[length - 1] && character <= kLastCharacter;
    return inRange && !surrogate ? character : kReplacementCharacter;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        int following = 3;
        // Stops at 0 at the latest, since the first entry is 0.
        while (character < kFirstOfLength[following]) {
            --following;
        }
        // With two following bytes the shift gives 0x3FE0, and the cast keeps 0xE0.
        const char32_t marker = following == 0 ? 0 : 0xFF80 >> following;
        bytes += static_cast<char>(marker | character >> (6 * following));
        while (following-- > 0) {
            bytes += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
        }
    }
    return bytes;
}

std::u16string EncodeUtf16(std::u32string_view text) {
    constexpr char32_t kFirstPair = 0x10000;
    std::u16string units;
    for (const char32_t character : text) {
        if (character < kFirstPair) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 becomes 0xD83D 0xDE00.
            units += static_cast<char16_t>(kHighSurrogate + ((character - kFirstPair) >> 10));
            units += static_cast<char16_t>(kLowSurrogate + (character & 0x3FF));
        }
    }
    return units;
}
