/*
 * Remembers each reported text until the process ends, so a fault met every frame prints once.
 */
#include "engine/Report.h"

#include <iostream>
#include <set>
#include <string>

namespace engine {

void ReportOnce(std::string_view text) {
    static std::set<std::string, std::less<>> reported;
    if (!reported.contains(text)) {
        reported.emplace(text);
        std::cerr << "tank: " << text << '\n';
    }
}

}  // namespace engine
