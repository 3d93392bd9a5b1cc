// The one routine through which every call to the Java host goes.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Platform.h"

inline constexpr std::string_view kHostClass = "com/dravo/cpp/appActivity";

// Calls a static method of the host. One that the host lacks does nothing and answers 0.
inline engine::JavaResult CallHost(std::string_view method, std::string_view signature,
                                   const engine::JavaArgument& argument = {}) {
    return engine::CurrentPlatform().java.CallStatic(kHostClass, method, signature, argument);
}

// Java has no unsigned byte, so bytes travel in the low half of a char.
inline std::int8_t CallHostForByte(std::string_view method, int index) {
    return static_cast<std::int8_t>(CallHost(method, "(I)C", index).number);
}

inline void CallHostWithByte(std::string_view method, std::uint8_t byte) {
    CallHost(method, "(C)V", char16_t{byte});
}

inline void CallHostWithText(std::string_view method, std::string_view text) {
    CallHost(method, "(Ljava/lang/String;)V", text);
}
