/*
 * Turns a format and a list of typed arguments into text in one pass from left to right.
 * FormatText asks ReadPlaceholder what stands at the front, lets Fill convert the next argument,
 * and otherwise copies a single character. Nothing here fails: a mismatch comes back as an empty
 * optional, and the placeholder is written out as it stands.
 */
#include "battle/TextFormat.h"

#include <array>
#include <charconv>
#include <optional>

namespace {

struct Placeholder {
    std::size_t length;
    char conversion;
    int decimals;
};

// Reads the placeholder that `text` starts with.
std::optional<Placeholder> ReadPlaceholder(std::string_view text) {
    constexpr int kDefaultDecimals = 6;
    if (text.starts_with("%d") || text.starts_with("%s") || text.starts_with("%f")) {
        return Placeholder{2, text[1], kDefaultDecimals};
    }
    if (text.size() >= 4 && text.starts_with("%.") && text[2] >= '0' && text[2] <= '9' && text[3] == 'f') {
        return Placeholder{4, 'f', text[2] - '0'};
    }
    return std::nullopt;
}

std::string Decimal(double value, int decimals) {
    // At most 320 characters are needed: a sign, 309 digits, a point and the 9 decimals that one
    // digit can ask for.
    std::array<char, 330> digits{};  // Room for the largest double.
    char* end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, decimals).ptr;
    return {digits.begin(), end};
}

std::optional<std::string> Fill(const Placeholder& placeholder, const FormatArgument& argument) {
    if (const auto* whole = std::get_if<int>(&argument); whole && placeholder.conversion == 'd') {
        return std::to_string(*whole);
    }
    if (const auto* real = std::get_if<double>(&argument); real && placeholder.conversion == 'f') {
        return Decimal(*real, placeholder.decimals);
    }
    if (const auto* text = std::get_if<std::string_view>(&argument); text && placeholder.conversion == 's') {
        return std::string(*text);
    }
    return std::nullopt;
}

}  // namespace

std::string FormatText(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    const auto* argument = arguments.begin();
    while (!format.empty()) {
        const auto placeholder = ReadPlaceholder(format);
        if (placeholder && argument != arguments.end()) {
            // A mismatch uses up its argument too, so later placeholders keep theirs: "%d %s" with
            // 1.5 and "x" gives "%d x".
            text +=
                Fill(*placeholder, *argument++).value_or(std::string(format.substr(0, placeholder->length)));
            format.remove_prefix(placeholder->length);
        } else {
            text += format.front();
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}
