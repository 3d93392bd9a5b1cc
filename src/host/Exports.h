// One function for each method of the Java host, under a plain name. The game calls them through the
// bridge classes; texts are UTF-8 and end with a zero byte.
#pragma once

#include <cstdint>

#include "engine/Bytes.h"

extern "C" {

// Game services and the cloud copy.
void JNI_SignIn();
void JNI_SignOut();
bool JNI_IsSignedIn();
void JNI_PostToLeaderboard(int score, int board);
void JNI_ShowLeaderboard(int board);
void JNI_ShowAchievement();
bool JNI_IncrementAchievement(int kind, double progress);
bool JNI_ReportAchievement(int id);
void JNI_ResetAchievement();
void JNI_CloudLoadData();
int JNI_GetLoadDataLength();
std::int8_t JNI_GetCloudLoadData(int index);
void JNI_SetDataLength(int length);
void JNI_SaveCloudData(std::uint8_t byte);
int JNI_GetStateSave();
void JNI_ShowSaveUi();
int JNI_GetTimeToday(int field);

// Matches between two players.
void JNI_StartRandomMatching();
void JNI_CancelMatching();
int JNI_IsMatchingComplete();
bool JNI_IsPeerOut();
void JNI_SendData(std::uint8_t byte);
bool JNI_IsReceviedData();
std::int8_t JNI_GetReceiveData(int index);
void JNI_ResetGameData();

// Text images.
void JNI_SetStringSize(int size);
void JNI_SetStringAlignment(int alignment);
void JNI_SetStringWidth(int width);
void JNI_SetStringColor(int argb);
void JNI_SetStringLineGap(int gap);
void JNI_SetStringImage(const char* text);
int JNI_GetImageTextLength();
// Puts at most `length` bytes of the image into `image`: no more than have arrived, whatever length the host
// claims.
void JNI_GetTextImage(engine::Bytes& image, int length);
std::int8_t JNI_GetImageTextData(int index);
int JNI_GetImageTextWidth();
int JNI_GetImageTextHeight();

// Analytics and notifications.
void JNI_FirstTimeExperience(int event);
void JNI_Retentione(int event);
void JNI_SetStage(const char* text);
void JNI_SetStrPromotion(const char* text);
void JNI_StartPushTimer(const char* text, int kind);
void JNI_DeletePushTimer();
void JNI_SetDebugCode(int code);

// Advertisements.
void JNI_TopBannerOn();
void JNI_BottomBannerOn();
void JNI_BannerOff();
void JNI_InterstitialLoad();
void JNI_InterstitialOn();
int JNI_GetAdVideoStatus();
void JNI_isVideoPlayable();
void JNI_onVideoPlay();
int JNI_GetViewStatus();
void JNI_InitAdVideoStatus();

// Sharing.
void JNI_GotoEmail();
void JNI_GotoFacebook();
void JNI_GotoReview();
void JNI_ShareText();
void JNI_GotoMoreGame(int page);

}  // extern "C"
