#pragma once

#include <cstdint>

enum class TouchPhase : std::uint8_t { Down, Move, Up };

enum class ScreenId : std::int8_t { Logo, Opening, Battle };

// Only Korean has a string table of its own; the others read the English one.
enum class LanguageCode : std::int8_t { Other, Korean, Japanese };

// The settings that the progress file keeps.
struct OptionData {
    bool musicOff = false;
    bool effectsOff = false;
    bool pushOff = false;
    bool optionReserved1 = false;
    bool optionReserved2 = false;
};
