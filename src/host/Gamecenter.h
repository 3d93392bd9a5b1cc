#pragma once

#include <cstdint>

#include "host/Exports.h"

// How an upload ended. Any other value means that it is still under way.
enum class CloudSaveStatus : std::int32_t { Pending = 0, Stored = 1, Failed = 2 };

// The host has boards 0 to 2; the game ranks players by their best stage on the first.
inline constexpr int kStageLeaderboard = 0;

// The phone's game services. Nothing here waits: what completes later is polled from the frame loop.
class Gamecenter {
public:
    static void SignIn() { JNI_SignIn(); }
    static void SignOut() { JNI_SignOut(); }
    static bool IsSignedIn() { return JNI_IsSignedIn(); }
    static void GoogleSignIn() { JNI_SignIn(); }
    static bool IsGoogleSignedIn() { return JNI_IsSignedIn(); }

    static void PostToLeaderboard(int score, int board) { JNI_PostToLeaderboard(score, board); }
    static void ShowLeaderboard(int board) { JNI_ShowLeaderboard(board); }

    static void ShowAchievement() { JNI_ShowAchievement(); }
    // The host counts one step for each call; the progress is not sent.
    static bool IncrementAchievement(int kind, double progress) {
        return JNI_IncrementAchievement(kind, progress);
    }
    static bool ReportAchievement(int id) { return JNI_ReportAchievement(id); }
    static void ResetAchievement() { JNI_ResetAchievement(); }

    // A download: start it, poll the length, then read the bytes one by one.
    static void CloudLoadData() { JNI_CloudLoadData(); }
    // Negative while the download is under way, 0 when it brought nothing.
    static int GetLoadDataLength() { return JNI_GetLoadDataLength(); }
    static std::int8_t GetCloudLoadData(int index) { return JNI_GetCloudLoadData(index); }

    // An upload: announce the length, send the bytes one by one, then poll the state.
    static void SetDataLength(int length) { JNI_SetDataLength(length); }
    static void SaveCloudData(std::uint8_t byte) { JNI_SaveCloudData(byte); }
    static CloudSaveStatus GetStateSave() { return CloudSaveStatus{JNI_GetStateSave()}; }
    static void CloudSaveData(const char* /*data*/, int /*length*/) {}
    static void ShowSaveUi() { JNI_ShowSaveUi(); }

    static int GetTimeToday(int field) { return JNI_GetTimeToday(field); }

    static void StartRandomMatching() { JNI_StartRandomMatching(); }
    static void CancelMatching() { JNI_CancelMatching(); }
    static int IsMatchingComplete() { return JNI_IsMatchingComplete(); }
    static bool IsPeerOut() { return JNI_IsPeerOut(); }
    static void SendData(std::uint8_t byte) { JNI_SendData(byte); }
    static bool IsReceviedData() { return JNI_IsReceviedData(); }
    static std::int8_t GetReceviedData(int index) { return JNI_GetReceiveData(index); }
    static void ResetGameData() { JNI_ResetGameData(); }
};
