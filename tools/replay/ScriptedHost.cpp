/*
 * Notes a host call in the shared script, then picks its answer by method name or leaves it to the
 * desktop host.
 */
#include "replay/ScriptedHost.h"

namespace headless {
namespace {

// Text is copied into a string, so a noted call doesn't depend on the caller's buffer.
struct Keep {
    using Kept = decltype(HostCall::argument);

    Kept operator()(std::monostate) const { return {}; }
    Kept operator()(std::int32_t number) const { return number; }
    Kept operator()(std::string_view text) const { return std::string(text); }
};

}  // namespace

engine::JavaResult ScriptedHost::CallStatic(std::string_view className, std::string_view method,
                                            std::string_view signature,
                                            const engine::JavaArgument& argument) {
    if (script.recording) script.calls.push_back({std::string(method), std::visit(Keep{}, argument)});

    const auto answer = script.answers.find(method);
    // An answer counts only for int and boolean signatures: "()I" takes it, "()V" still reaches
    // the desktop host.
    if (answer != script.answers.end() && (signature.ends_with(")I") || signature.ends_with(")Z"))) {
        return {.number = answer->second};
    }
    return DesktopHost::CallStatic(className, method, signature, argument);
}

}  // namespace headless
