// As much JSON as the reports need. Every value is text that is ready to be printed.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace headless::json {

using Fields = std::vector<std::pair<std::string_view, std::string>>;

// With every digit that is needed to read the same number back; null when it is not finite.
std::string Number(double value);
std::string Number(float value);

// Flags and enums are numbers too.
template <typename T>
requires std::is_integral_v<T> || std::is_enum_v<T> std::string Number(T value) {
    return std::to_string(static_cast<long long>(value));
}

std::string Text(std::string_view text);
std::string Array(const std::vector<std::string>& values);
std::string Object(const Fields& fields);

}  // namespace headless::json
