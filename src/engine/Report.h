#pragma once

#include <string_view>

namespace engine {

// Writes one line on stderr, the first time that this text is reported.
void ReportOnce(std::string_view text);

}  // namespace engine
