/*
 * Records static Java calls for tests and answers them from a table keyed by method name alone, so
 * the class and signature play no part in the answer. Tests fill the table beforehand and read the
 * calls back as text afterwards.
 */
#include "support/RecordingJava.h"

#include "support/FakeImage.h"

namespace {

// One overload for each kind of argument that std::visit may meet here.
struct ArgumentText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(std::int32_t number) const { return std::to_string(number); }
    std::string operator()(std::string_view text) const { return std::string(text); }
};

}  // namespace

engine::JavaResult RecordingJava::CallStatic(std::string_view className, std::string_view method,
                                             std::string_view signature,
                                             const engine::JavaArgument& argument) {
    calls.push_back({std::string(className), std::string(method), std::string(signature),
                     std::visit(ArgumentText{}, argument)});
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto answer = answers.find(method);
    return answer == answers.end() ? engine::JavaResult{} : answer->second;
}

void RecordingJava::AnswerTextImages(int width, int height) {
    // Bytes and length come from the same image, so the two answers agree.
    const engine::Bytes image = FakeImage(width, height);
    answers["getImageTextString"].bytes = image;
    Answer("getImageTextLength", static_cast<std::int32_t>(image.size()));
    Answer("getImageTextWidth", width);
    Answer("getImageTextHeight", height);
}

std::vector<std::string> RecordingJava::Log() const {
    std::vector<std::string> log;
    for (const Call& call : calls) {
        log.push_back(call.method + "(" + call.argument + ")");
    }
    return log;
}

std::vector<std::string> RecordingJava::ArgumentsOf(std::string_view method) const {
    std::vector<std::string> arguments;
    for (const Call& call : calls) {
        if (call.method == method) {
            arguments.push_back(call.argument);
        }
    }
    return arguments;
}
