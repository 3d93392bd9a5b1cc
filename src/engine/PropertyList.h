#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One value of an XML property list. Asking for what it does not hold gives an empty answer, never an error.
class PropertyList {
public:
    // Nothing when the text is no well-formed property list.
    static std::optional<PropertyList> Parse(std::string_view xml);
    // Reads a packaged file. One that is missing or malformed is reported.
    static std::optional<PropertyList> Load(std::string_view path);

    // A dictionary's value; an empty one when the key is missing.
    const PropertyList& operator[](std::string_view key) const;
    // The elements of an array, or the values of a dictionary.
    std::span<const PropertyList> items() const { return children; }
    const std::string& text() const { return content; }
    // The fallback stands in for anything but a finite number. True is 1 and false is 0.
    double Number(double fallback = 0) const;

private:
    friend struct PropertyListReader;

    std::string name;  // The key under which a dictionary holds this value.
    std::string content;
    std::vector<PropertyList> children;
};

}  // namespace engine
