#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

using FormatArgument = std::variant<int, double, std::string_view>;

// Fills the placeholders of a text, in order: %d with an int, %s with a text, %f or %.2f with a double, and
// %% with a percent sign. Formats come from the translators, so anything else stays as it is written: an
// unknown conversion, one of the wrong type, one too many.
std::string FormatText(std::string_view format, std::initializer_list<FormatArgument> arguments);
