#pragma once

#include <optional>

#include "engine/Director.h"
#include "headless/ManualClock.h"
#include "headless/MemoryFiles.h"
#include "headless/SpriteListDisplay.h"
#include "support/RecordingAudio.h"
#include "support/RecordingJava.h"

// A device for tests, with a running Director. A fixture derives from it or holds one.
struct FakePlatform {
    FakePlatform() { Reboot(); }

    // Drops the running scene as a kill would, and keeps the files and the clock.
    void Reboot(engine::Size windowSize = {1080, 1920},
                engine::Language language = engine::Language::English) {
        director.emplace(engine::Platform{display, audio, clock, files, java, windowSize, language});
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.AdvanceFrame();
            director->Tick();
        }
    }

    void Tap(engine::Point at) {
        director->HandleTouch(engine::TouchEvent::Began, at);
        director->HandleTouch(engine::TouchEvent::Ended, at);
    }

    headless::SpriteListDisplay display;
    RecordingAudio audio;
    headless::ManualClock clock;
    headless::MemoryFiles files;
    RecordingJava java;
    std::optional<engine::Director> director;
};
