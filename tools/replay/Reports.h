// What the printing commands print: one line of JSON each.
#pragma once

#include <string>

#include "replay/HeadlessGame.h"

namespace headless {

std::string StateReport(HeadlessGame& game);
std::string SpritesReport(std::span<const engine::Sprite> sprites);
std::string CallsReport(std::span<const HostCall> calls);

}  // namespace headless
