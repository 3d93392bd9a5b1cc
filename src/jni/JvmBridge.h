#pragma once

#include <jni.h>

#include "engine/Platform.h"

// The Java bridge over a real virtual machine, as a phone build uses it. A call leaves neither a local
// reference nor a pending exception behind; a method that throws answers 0.
class JvmBridge : public engine::JavaBridge {
public:
    explicit JvmBridge(JavaVM& machine) : vm(machine) {}

    // A thread that is not attached to the machine finds no method.
    engine::JavaResult CallStatic(std::string_view className, std::string_view method,
                                  std::string_view signature, const engine::JavaArgument& argument) override;

private:
    JavaVM& vm;
};
