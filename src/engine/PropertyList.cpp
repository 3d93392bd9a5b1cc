/*
 * Reads an XML property list into a tree of PropertyList values. Parse works on text alone, while
 * Load fetches the file through the current platform. A malformed document yields nothing at all;
 * a missing key or an unreadable number only yields an empty value or the fallback. Scalars are
 * kept as text and converted when Number is called.
 */
#include "engine/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/Platform.h"
#include "engine/Report.h"

namespace engine {

struct PropertyListReader {
    // Far beyond any real file, and far short of the end of the stack.
    static constexpr int kMaxDepth = 32;

    static bool IsElement(pugi::xml_node node) { return node.type() == pugi::node_element; }

    // Text can come in several pieces, for instance around a CDATA section, so all of them are
    // joined.
    static std::string TextOf(pugi::xml_node node) {
        std::string text;
        for (const pugi::xml_node piece : node.children()) {
            text += piece.value();
        }
        return text;
    }

    static bool Read(pugi::xml_node node, int depth, PropertyList& value) {
        const std::string_view tag = node.name();
        // The root has depth 0, so 32 nested containers are read, and a 33rd makes the whole
        // document fail.
        if (tag == "dict" || tag == "array") return depth < kMaxDepth && ReadChildren(node, depth + 1, value);
        value.content = tag == "true" ? "1" : tag == "false" ? "0" : TextOf(node);
        return true;
    }

    static bool ReadChildren(pugi::xml_node node, int depth, PropertyList& container) {
        std::string key;
        for (const pugi::xml_node child : node.children()) {
            if (std::string_view(child.name()) == "key") {
                key = TextOf(child);
            } else if (IsElement(child)) {
                PropertyList& value = container.children.emplace_back();
                // The swap also empties `key`, so a value without a key of its own does not
                // inherit the previous one. Array elements therefore have empty names.
                value.name.swap(key);
                if (!Read(child, depth, value)) return false;
            }
        }
        return true;
    }
};

std::optional<PropertyList> PropertyList::Parse(std::string_view xml) {
    // A string of nothing but blanks is still a string.
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), kOptions, pugi::encoding_utf8)) return std::nullopt;
    const pugi::xml_node root = document.child("plist").find_child(PropertyListReader::IsElement);
    PropertyList list;
    if (!root || !PropertyListReader::Read(root, 0, list)) return std::nullopt;
    return list;
}

std::optional<PropertyList> PropertyList::Load(std::string_view path) {
    const std::optional<Bytes> file = CurrentPlatform().files.ReadPackaged(path);
    std::optional<PropertyList> list = file ? Parse(AsText(*file)) : std::nullopt;
    if (!list) ReportOnce("cannot read " + std::string(path));
    return list;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // One shared empty value lets lookups be chained through missing keys without a dangling
    // reference.
    static const PropertyList kNothing;
    // Among duplicate keys the first wins.
    const auto found = std::ranges::find(children, key, &PropertyList::name);
    return found == children.end() ? kNothing : *found;
}

double PropertyList::Number(double fallback) const {
    // from_chars accepts neither leading blanks nor a plus sign, so they are skipped here. Text
    // after the number is ignored: " +12px" gives 12.
    const std::size_t start = std::min(content.find_first_not_of(" \t\r\n+"), content.size());
    double number = 0;
    const auto result = std::from_chars(content.data() + start, content.data() + content.size(), number);
    // An overflowing number fails the first test; "inf" and "nan" parse but fail the second.
    return result.ec == std::errc{} && std::isfinite(number) ? number : fallback;
}

}  // namespace engine
