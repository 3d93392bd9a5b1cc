#include "desktop/Shell.h"

#include <algorithm>
#include <csignal>
#include <thread>

namespace desktop {
namespace {

using Pace = std::chrono::steady_clock;

// Some of the game's offsets only look right at this size, so it is told this one whatever the window's.
constexpr engine::Size kGameSize{1080, 1920};
// How often a minimised game looks for events. SDL's own wait would look every millisecond.
constexpr std::chrono::milliseconds kMinimisedNap{100};

volatile std::sig_atomic_t signalled = 0;

void CatchEndSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(number, [](int) { signalled = 1; });
    }
}

}  // namespace

Shell::Shell(DiskFiles& gameFiles, engine::Language language)
    : files(gameFiles),
      rasteriser(files),
      display(kGameSize, SdlDisplay::Mode::Window),
      audio(files),
      host(files, clock, rasteriser, {.windowSize = kGameSize, .language = language}),
      director({display, audio, clock, files, host, kGameSize, language}) {}

void Shell::Run(engine::Application& application, std::optional<engine::Size> windowSize) {
    CatchEndSignals();
    if (!application.OnLaunch()) throw std::runtime_error("the game could not start");
    display.ShowWindow(director.viewTitle, windowSize);

    const auto interval =
        std::chrono::round<Pace::duration>(std::chrono::duration<float>(director.frameInterval));
    Pace::time_point nextTick = Pace::now();
    while (!director.ended() && !closed && signalled == 0) {
        HandleEvents(application);
        if (minimised) {
            std::this_thread::sleep_for(kMinimisedNap);
            continue;
        }
        Tick();
        // A slow frame is made up for by the next one, but the game never races to catch up with more.
        nextTick = std::max(nextTick + interval, Pace::now() - interval);
        std::this_thread::sleep_until(nextTick);
    }
    if (!director.ended()) application.OnTerminate();
}

void Shell::Tick() {
    if (director.ended()) return;
    host.Tick();
    director.Tick();
    ReportProgressFile();
    display.DrawOver(host.CardSprites(display));
    display.Present();
    audio.DecodeNextEffect();
}

// Each once in a run of the game, and not over a card that is already up, such as a reward video that runs.
void Shell::ReportProgressFile() {
    if (host.ShowsCard()) return;
    if (const std::optional<std::string> path = files.TakeSetAsideProgress()) {
        host.ShowSetAsideProgress(*path);
    } else if (const std::optional<std::string> failed = files.TakeFirstFailedWrite()) {
        host.ShowFailedSave(*failed);
    }
}

// SDL reports the first finger on a touch screen as the left button too.
void Shell::HandleEvents(engine::Application& application) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT: closed = true; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
            case SDL_MOUSEMOTION:
                if (touching) Touch(engine::TouchEvent::Moved, ToCanvas(event.motion.x, event.motion.y));
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE && !host.TakeBackKey()) {
                    director.HandleKeyReleased(engine::KeyCode::Back);
                }
                break;
            case SDL_WINDOWEVENT: HandleWindowEvent(application, event.window); break;
            default: break;
        }
    }
}

void Shell::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const engine::Point point = ToCanvas(event.x, event.y);
    if (event.state == SDL_RELEASED) {
        if (touching) Touch(engine::TouchEvent::Ended, point);
    } else if (engine::Rect{0, 0, kGameSize.width, kGameSize.height}.Contains(point)) {
        Touch(engine::TouchEvent::Began, point);
    }
}

void Shell::HandleWindowEvent(engine::Application& application, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetMinimised(application, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetMinimised(application, false); break;
        default: break;
    }
}

void Shell::SetMinimised(engine::Application& application, bool isMinimised) {
    if (minimised == isMinimised) return;
    minimised = isMinimised;
    audio.SetMinimised(minimised);
    if (minimised) {
        if (touching) Touch(engine::TouchEvent::Cancelled, {});
        application.OnEnterBackground();
    } else {
        application.OnEnterForeground();
    }
}

void Shell::Touch(engine::TouchEvent event, engine::Point point) {
    touching = event == engine::TouchEvent::Began || event == engine::TouchEvent::Moved;
    if (!host.TakeTouch(event, point)) director.HandleTouch(event, point);
}

engine::Point Shell::ToCanvas(int x, int y) const {
    return display.ToCanvas({x + 0.5F, y + 0.5F});
}

}  // namespace desktop
