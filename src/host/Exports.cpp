/*
 * Passes the game's requests on to static methods of the Java host through CallHost and its byte
 * and text variants. The method's name and JNI signature are spelled out at the call, and both
 * must match the Java declaration, because the method is looked up by these strings at run time.
 * Numbers and booleans come back in the result's `number`, byte arrays in its `bytes`. Nothing is
 * remembered here between calls, so exchanges of several steps, such as a cloud upload, rely on
 * the host's own state and on the caller keeping the order.
 */
#include "host/Exports.h"

#include <array>
#include <utility>

#include "host/HostCall.h"

namespace {

// Leaderboards and push timers come in threes, each with a host method of its own.
using MethodFamily = std::array<std::string_view, 3>;

// The position in the array is the board's number, so board 0 reaches the method whose name ends
// in 1.
constexpr MethodFamily kSubmitScore{"submitScore1", "submitScore2", "submitScore3"};
constexpr MethodFamily kShowLeaderboard{"showLeaderboard1", "showLeaderboard2", "showLeaderboard3"};
constexpr MethodFamily kStartPushTimer{"startPushTimer1", "startPushTimer2", "startPushTimer3"};

// std::array does not check its index, so callers ask here first. std::ssize is signed, which
// keeps the comparison with a negative index correct.
bool Has(const MethodFamily& family, int index) {
    return index >= 0 && index < std::ssize(family);
}

}  // namespace

void JNI_SignIn() {
    CallHost("gameServicesSignIn", "()V");
}

void JNI_SignOut() {
    CallHost("signOut", "()V");
}

bool JNI_IsSignedIn() {
    // A call that could not be made answers 0 and so reads as not signed in.
    return CallHost("isSignedIn", "()Z").number != 0;
}

// Boards count from 0: board 2 calls submitScore3, while board 3 or -1 sends nothing.
void JNI_PostToLeaderboard(int score, int board) {
    if (Has(kSubmitScore, board)) CallHost(kSubmitScore[board], "(I)V", score);
}

void JNI_ShowLeaderboard(int board) {
    if (Has(kShowLeaderboard, board)) CallHost(kShowLeaderboard[board], "()V");
}

void JNI_ShowAchievement() {
    CallHost("showAchievement", "()V");
}

// Only the kind crosses over, since the signature has room for a single int.
bool JNI_IncrementAchievement(int kind, double /*progress*/) {
    return CallHost("incrementAchievement", "(I)Z", kind).number != 0;
}

bool JNI_ReportAchievement(int id) {
    return CallHost("reportAchievement", "(I)Z", id).number != 0;
}

void JNI_ResetAchievement() {}

void JNI_CloudLoadData() {
    CallHost("cloudLoadData", "()V");
}

// A failed call also answers 0, the same as a download that brought nothing.
int JNI_GetLoadDataLength() {
    return CallHost("getLoadDataLength", "()I").number;
}

// The host returns a Java char, of which the low eight bits are kept: 0x00FF comes back as -1.
std::int8_t JNI_GetCloudLoadData(int index) {
    return CallHostForByte("getCloudLoadData", index);
}

void JNI_SetDataLength(int length) {
    CallHost("setDataLength", "(I)V", length);
}

// The parameter is unsigned, so 0xFF travels as the char 0x00FF and is not sign-extended.
void JNI_SaveCloudData(std::uint8_t byte) {
    CallHostWithByte("saveCloudData", byte);
}

// A failed call answers 0, which Gamecenter reads as Pending.
int JNI_GetStateSave() {
    return CallHost("getStateSave", "()I").number;
}

void JNI_ShowSaveUi() {
    CallHost("showSaveUi", "()V");
}

int JNI_GetTimeToday(int field) {
    return CallHost("getTimeToday", "(I)I", field).number;
}

void JNI_StartRandomMatching() {
    CallHost("startRandomMatching", "()V");
}

void JNI_CancelMatching() {
    CallHost("cancelMatching", "()V");
}

int JNI_IsMatchingComplete() {
    return CallHost("isMatchingComplete", "()I").number;
}

bool JNI_IsPeerOut() {
    return CallHost("isPeerOut", "()Z").number != 0;
}

void JNI_SendData(std::uint8_t byte) {
    CallHostWithByte("sendData", byte);
}

bool JNI_IsReceviedData() {
    return CallHost("isReceviedData", "()Z").number != 0;
}

std::int8_t JNI_GetReceiveData(int index) {
    return CallHostForByte("getReceiveData", index);
}

// The host knows this one as resetGameVars; the string is what counts for the lookup.
void JNI_ResetGameData() {
    CallHost("resetGameVars", "()V");
}

void JNI_SetStringSize(int size) {
    CallHost("setStringSize", "(I)V", size);
}

void JNI_SetStringAlignment(int alignment) {
    CallHost("setStringAlignment", "(I)V", alignment);
}

void JNI_SetStringWidth(int width) {
    CallHost("setStringWidth", "(I)V", width);
}

void JNI_SetStringColor(int argb) {
    CallHost("setStringColor", "(I)V", argb);
}

void JNI_SetStringLineGap(int gap) {
    CallHost("setStringLineGap", "(I)V", gap);
}

// The text must not be null: its length is found by reading up to the zero byte.
void JNI_SetStringImage(const char* text) {
    CallHostWithText("setStringImage", text);
}

int JNI_GetImageTextLength() {
    return CallHost("getImageTextLength", "()I").number;
}

// Clearing comes first, so a length of 0 or less leaves an empty image and not the previous one.
void JNI_GetTextImage(engine::Bytes& image, int length) {
    image.clear();
    if (length <= 0) return;
    image = CallHost("getImageTextString", "()[B").bytes;
    // std::cmp_less compares signed with unsigned by value. If 500 bytes arrive and the length is
    // 300, 300 are kept; with a length of 800 all 500 stay and nothing is padded.
    if (std::cmp_less(length, image.size())) image.resize(length);
}

std::int8_t JNI_GetImageTextData(int index) {
    return CallHostForByte("getImageTextData", index);
}

int JNI_GetImageTextWidth() {
    return CallHost("getImageTextWidth", "()I").number;
}

int JNI_GetImageTextHeight() {
    return CallHost("getImageTextHeight", "()I").number;
}

void JNI_FirstTimeExperience(int event) {
    CallHost("igaWorksFirstTimeExperience", "(I)V", event);
}

void JNI_Retentione(int event) {
    CallHost("igaWorksRetention", "(I)V", event);
}

void JNI_SetStage(const char* text) {
    CallHostWithText("setStringStage", text);
}

void JNI_SetStrPromotion(const char* text) {
    CallHostWithText("setStringPromotion", text);
}

// Kinds count from 1 but the array from 0, so kind 3 uses entry 2, startPushTimer3. Kind 0 and
// kind 4 send nothing.
void JNI_StartPushTimer(const char* text, int kind) {
    if (kind > 0 && Has(kStartPushTimer, kind - 1)) CallHostWithText(kStartPushTimer[kind - 1], text);
}

void JNI_DeletePushTimer() {
    CallHost("deletePushId", "()V");
}

void JNI_SetDebugCode(int code) {
    CallHost("setDebugCode", "(I)V", code);
}

void JNI_TopBannerOn() {
    CallHost("TopAdBannerOn", "()V");
}

void JNI_BottomBannerOn() {
    CallHost("BottomAdBannerOn", "()V");
}

void JNI_BannerOff() {
    CallHost("AdBannerOff", "()V");
}

void JNI_InterstitialLoad() {
    CallHost("AdInterstitialLoad", "()V");
}

void JNI_InterstitialOn() {
    CallHost("AdInterstitialOn", "()V");
}

int JNI_GetAdVideoStatus() {
    return CallHost("getAdVideoStatus", "()I").number;
}

void JNI_isVideoPlayable() {
    CallHost("isAdVideoPlayable", "()V");
}

void JNI_onVideoPlay() {
    CallHost("onVideoPlay", "()V");
}

// A failed call answers 0, which AdVideoManager reads as Showing, that is, no outcome yet.
int JNI_GetViewStatus() {
    return CallHost("getViewVideoStatus", "()I").number;
}

void JNI_InitAdVideoStatus() {
    CallHost("initAdVideoStatus", "()V");
}

void JNI_GotoEmail() {
    CallHost("gotoEmail", "()V");
}

void JNI_GotoFacebook() {
    CallHost("gotoFacebook", "()V");
}

void JNI_GotoReview() {
    CallHost("gotoReview", "()V");
}

void JNI_ShareText() {
    CallHost("shareText", "()V");
}

void JNI_GotoMoreGame(int page) {
    CallHost("gotoMoreGame", "(I)V", page);
}
