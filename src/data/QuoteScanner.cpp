/*
 * Cuts tokens off a text and reads the number at the front of one, with 0 standing for what cannot
 * be read.
 */
#include "data/QuoteScanner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

template <typename Number>
Number LeadingNumber(std::string_view text) {
    // As the C library reads a number: white space first, then a sign.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    // from_chars accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    // On failure from_chars leaves the 0 in place, but for floating types it also reads inf and
    // nan, which become 0 here.
    return std::isfinite(number) ? number : 0;
}

}  // namespace

std::string_view CutToken(std::string_view& text, char delimiter) {
    while (text.starts_with(delimiter)) {
        text.remove_prefix(1);
    }
    const std::string_view token = text.substr(0, text.find(delimiter));
    // The last token may have no delimiter after it, hence the limit.
    text.remove_prefix(std::min(token.size() + 1, text.size()));
    return token;
}

int ToInt(std::string_view text) {
    return LeadingNumber<int>(text);
}

float ToFloat(std::string_view text) {
    return LeadingNumber<float>(text);
}

double ToDouble(std::string_view text) {
    return LeadingNumber<double>(text);
}
