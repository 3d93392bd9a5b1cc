#pragma once

#include <cstdint>

#include "host/Exports.h"

// Any value but Ready means that there is no video to show.
enum class AdVideoStatus : std::int32_t { NotReady = 0, Ready = 5 };

// Any value but Watched and Closed means that there is no outcome yet.
enum class VideoViewStatus : std::int32_t { Showing = 0, Watched = 3, Closed = 4 };

// Rewarded videos: ask whether one is ready, start it, poll for the outcome, then clear the outcome.
class AdVideoManager {
public:
    static AdVideoStatus getAdVideoStatus() { return AdVideoStatus{JNI_GetAdVideoStatus()}; }
    static void isAdVideoPlayable() { JNI_isVideoPlayable(); }
    static void onVideoPlay() { JNI_onVideoPlay(); }
    static VideoViewStatus getViewStatus() { return VideoViewStatus{JNI_GetViewStatus()}; }
    static void InitAdVideoStatus() { JNI_InitAdVideoStatus(); }
};
