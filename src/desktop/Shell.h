#pragma once

#include <chrono>
#include <optional>

#include "desktop/DesktopHost.h"
#include "desktop/DiskFiles.h"
#include "desktop/SdlAudio.h"
#include "desktop/SdlDisplay.h"
#include "engine/Application.h"
#include "engine/Director.h"

namespace desktop {

class SystemClock : public engine::Clock {
public:
    std::int64_t NowMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

// The desktop as a device: a window, sound and the host, with a Director running on them.
class Shell {
public:
    // Throws when there is no display.
    Shell(DiskFiles& gameFiles, engine::Language language);

    // Launches the application and returns when it has ended, or was told to by the window or a signal.
    void Run(engine::Application& application, std::optional<engine::Size> windowSize);

private:
    void Tick();
    void ReportProgressFile();
    void HandleEvents(engine::Application& application);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleWindowEvent(engine::Application& application, const SDL_WindowEvent& event);
    void SetMinimised(engine::Application& application, bool isMinimised);
    void Touch(engine::TouchEvent event, engine::Point point);
    engine::Point ToCanvas(int x, int y) const;

    DiskFiles& files;
    SystemClock clock;
    TextRasteriser rasteriser;
    SdlDisplay display;
    SdlAudio audio;
    DesktopHost host;
    engine::Director director;

    bool closed = false;
    bool minimised = false;
    bool touching = false;
};

}  // namespace desktop
