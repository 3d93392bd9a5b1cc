#pragma once

namespace engine {

// Bits for each channel of the drawing surface.
struct ContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

// What a shell starts. It is made after the Director and destroyed before it.
class Application {
public:
    virtual ~Application() = default;

    virtual ContextAttributes GetContextAttributes() const = 0;
    virtual bool OnLaunch() = 0;
    virtual void OnEnterBackground() = 0;
    virtual void OnEnterForeground() = 0;
    // The window is closing or the process was told to end: the last chance to save.
    virtual void OnTerminate() = 0;
};

}  // namespace engine
