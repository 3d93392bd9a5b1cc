#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Platform.h"

// Records every host call, and answers by the method's name: 0 and no bytes unless it is told otherwise.
class RecordingJava : public engine::JavaBridge {
public:
    struct Call {
        std::string className;
        std::string method;
        std::string signature;
        std::string argument;  // A number is written in decimal; empty when there is none.
    };

    engine::JavaResult CallStatic(std::string_view className, std::string_view method,
                                  std::string_view signature, const engine::JavaArgument& argument) override;

    void Answer(std::string_view method, std::int32_t number) {
        answers[std::string(method)].number = number;
    }
    // From now on every text is rendered to an image of this size.
    void AnswerTextImages(int width, int height);

    // The calls so far, each as "method(argument)".
    std::vector<std::string> Log() const;
    // The argument of each call of one method.
    std::vector<std::string> ArgumentsOf(std::string_view method) const;
    int CountOf(std::string_view method) const { return static_cast<int>(ArgumentsOf(method).size()); }

    std::vector<Call> calls;
    std::map<std::string, engine::JavaResult, std::less<>> answers;
};
