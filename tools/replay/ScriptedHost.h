/*
 * Puts a recorder and a table of answers in front of the desktop host, both kept in a Script that
 * the host's owner can read and change between calls.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "desktop/DesktopHost.h"

namespace headless {

struct HostCall {
    std::string method;
    std::variant<std::monostate, std::int32_t, std::string> argument;
};

// The desktop host, with its calls noted down and any of its answers overruled.
class ScriptedHost : public desktop::DesktopHost {
public:
    struct Script {
        bool recording = true;
        std::vector<HostCall> calls;
        // The transparent comparison lets a string_view be looked up without building a string.
        std::map<std::string, std::int32_t, std::less<>> answers;
    };

    ScriptedHost(engine::Files& gameFiles, const engine::Clock& wallClock,
                 desktop::TextRasteriser& textRasteriser, Settings chosen, Script& shared)
        : DesktopHost(gameFiles, wallClock, textRasteriser, chosen), script(shared) {}

    engine::JavaResult CallStatic(std::string_view className, std::string_view method,
                                  std::string_view signature, const engine::JavaArgument& argument) override;

private:
    // Held by reference, so the Script must outlive this host.
    Script& script;
};

}  // namespace headless
