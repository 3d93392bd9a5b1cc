/*
 * Builds JSON from the inside out: each function returns finished text, and Array and Object only
 * join and bracket it. Object escapes the field names but not the values, which must have been
 * through Number, Text, Array or Object already.
 */
#include "replay/Json.h"

#include <array>
#include <charconv>
#include <cmath>

#include "host/Unicode.h"

namespace headless::json {
namespace {

// A template, so that a float stays a float: 0.1F prints as 0.1, where its value as a double would
// print as 0.10000000149011612.
std::string Shortest(auto value) {
    if (!std::isfinite(value)) return "null";
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
}

std::string Joined(const std::vector<std::string>& values) {
    std::string joined;
    for (const std::string& value : values) {
        joined += joined.empty() ? value : ", " + value;
    }
    return joined;
}

}  // namespace

std::string Number(double value) {
    return Shortest(value);
}

std::string Number(float value) {
    return Shortest(value);
}

std::string Text(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string quoted = "\"";
    // Mended first, since a reader refuses the whole line for one malformed byte.
    for (const unsigned char byte : EncodeUtf8(DecodeUtf8(text))) {
        if (byte < ' ') {
            quoted += {'\\', 'u', '0', '0', kHexDigits[byte / 16], kHexDigits[byte % 16]};
            continue;
        }
        if (byte == '"' || byte == '\\') quoted += '\\';
        quoted += static_cast<char>(byte);
    }
    return quoted + '"';
}

std::string Array(const std::vector<std::string>& values) {
    return '[' + Joined(values) + ']';
}

std::string Object(const Fields& fields) {
    std::vector<std::string> members;
    for (const auto& [name, value] : fields) {
        members.push_back(Text(name) + ": " + value);
    }
    return '{' + Joined(members) + '}';
}

}  // namespace headless::json
