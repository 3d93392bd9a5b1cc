/*
 * Starts a real Java machine inside the test process and sends the host classes' calls through
 * JvmBridge to a Java class, which keeps a record of them that the tests read back as text. One
 * machine serves all the tests, while the fixture builds a new bridge, fake platform and Director
 * for each. After each test no Java exception may be pending and the machine must have printed
 * nothing, so that JNI misuse reported by -Xcheck:jni fails the run even where the answers were
 * right.
 */
#include <gtest/gtest.h>
#include <jvmti.h>

#include <array>
#include <cstdarg>
#include <string>

#include "host/AdManager.h"
#include "host/AdVideoManager.h"
#include "host/Gamecenter.h"
#include "host/HostCall.h"
#include "host/ShareManager.h"
#include "host/Util.h"
#include "jni/JvmBridge.h"
#include "support/FakePlatform.h"

// The machine provokes segmentation faults on purpose, and frees nothing when the process ends.
extern "C" const char* __asan_default_options() {
    // AddressSanitizer looks this function up by its plain C name at startup. With handle_segv=0
    // it leaves the signal to the machine's own handler.
    return "handle_segv=0:detect_leaks=0";
}

namespace {

// Whatever the machine prints, such as the warnings of -Xcheck:jni.
std::string complaints;

// Keeps the bare format without filling in its arguments, so a failure shows a placeholder such as
// %s instead of the value. That is enough to tell that something was printed.
jint Complain(FILE*, const char* format, va_list) {
    complaints += format;
    return 0;
}

// A process can start only one.
JavaVM& Machine() {
    // If the start throws, the static stays uninitialised and the next call tries again.
    static JavaVM* const machine = [] {
        std::array<std::string, 3> texts{"-Xcheck:jni", "-Djava.class.path=" TANK_ACTIVITY_JAR, "vfprintf"};
        // The options point into the strings in texts, which therefore have to live until
        // JNI_CreateJavaVM returns.
        std::array<JavaVMOption, 3> options{{{texts[0].data(), nullptr},
                                             {texts[1].data(), nullptr},
                                             {texts[2].data(), reinterpret_cast<void*>(&Complain)}}};
        // JNI_FALSE makes an option that the machine does not know an error, so a check cannot be
        // dropped unnoticed.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
        JavaVM* started = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&started, &env, &arguments) != JNI_OK) throw std::runtime_error(complaints);
        return started;
    }();
    return *machine;
}

// The version decides which interface GetEnv hands out, and the cast from void* checks nothing, so
// Interface and version must belong together. A JNIEnv is given only to a thread attached to the
// machine, such as the one that started it.
template <typename Interface>
Interface& InterfaceOf(jint version) {
    void* found = nullptr;
    Machine().GetEnv(&found, version);
    return *static_cast<Interface*>(found);
}

int CountLocalReferences() {
    auto& tools = InterfaceOf<jvmtiEnv>(JVMTI_VERSION_1_2);
    jvmtiCapabilities capabilities{};
    // FollowReferences needs this capability. GetEnv makes a new JVMTI environment at each call,
    // and that starts without it.
    capabilities.can_tag_objects = 1;
    tools.AddCapabilities(&capabilities);

    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong,
                                           jlong, jlong, jlong*, jlong*, jint, void* count) -> jint {
        *static_cast<int*>(count) += kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL;
        // Returning 0 instead of JVMTI_VISIT_OBJECTS keeps the walk from entering the object.
        // Local references are heap roots, so the walk meets them without going deeper.
        return 0;
    };
    int count = 0;
    tools.FollowReferences(0, nullptr, nullptr, &callbacks, &count);
    return count;
}

class JvmBridgeTest : public testing::Test {
protected:
    // The complaints are never cleared, so a warning also fails the tests that follow it in the
    // same process. The first failure is the one to look at.
    void TearDown() override {
        EXPECT_FALSE(env.ExceptionCheck());
        EXPECT_EQ(complaints, "");
    }

    // Reading also empties the record on the Java side, so the next reading holds only later
    // calls.
    static std::string TakeCalls() {
        return std::string(engine::AsText(CallHost("takeCalls", "()[B").bytes));
    }

    // Members are built in this order. The bridge and the fakes must come before the Director that
    // is given them, and they outlive it when the fixture is destroyed.
    JvmBridge bridge{Machine()};
    JNIEnv& env = InterfaceOf<JNIEnv>(JNI_VERSION_1_8);
    FakePlatform fake;
    engine::Director director{{fake.display, fake.audio, fake.clock, fake.files, bridge}};
};

TEST_F(JvmBridgeTest, EveryOperationReachesItsMethodWithItsArgument) {
    const std::pair<void (*)(), std::string_view> cases[] = {
        {Gamecenter::SignIn, "gameServicesSignIn()"},
        {Gamecenter::GoogleSignIn, "gameServicesSignIn()"},
        {Gamecenter::SignOut, "signOut()"},
        {Gamecenter::ShowAchievement, "showAchievement()"},
        {Gamecenter::ResetAchievement, ""},
        {[] { Gamecenter::CloudSaveData("copy", 4); }, ""},
        {Gamecenter::CloudLoadData, "cloudLoadData()"},
        {Gamecenter::ShowSaveUi, "showSaveUi()"},
        {Gamecenter::StartRandomMatching, "startRandomMatching()"},
        {Gamecenter::CancelMatching, "cancelMatching()"},
        {Gamecenter::ResetGameData, "resetGameVars()"},
        {[] { Gamecenter::SetDataLength(1613); }, "setDataLength(1613)"},
        {[] { Gamecenter::SaveCloudData(255); }, "saveCloudData(255)"},
        {[] { Gamecenter::SendData(128); }, "sendData(128)"},
        {[] {
             // A Java int is signed, so the colour 0xFFFFFFFE arrives as -2.
             Util::SetStringStyle({40, TextAlign::Right, 500, 0xFFFFFFFE, 4});
         },
         "setStringSize(40) setStringAlignment(2) setStringWidth(500) setStringColor(-2) "
         "setStringLineGap(4)"},
        {[] { Util::SetStringImage("전차 Tiger é 🎖"); }, "setStringImage(전차 Tiger é 🎖)"},
        {[] { Util::SetStringImage("cut \xEC\xA0 off \xFF"); }, "setStringImage(cut \uFFFD off \uFFFD)"},
        {[] { Util::igaWorksFirstTimeExperience(FirstTimeEvent::EarlyBossDefeated); },
         "igaWorksFirstTimeExperience(1)"},
        {[] { Util::igaWorksRetentione(RetentionEvent::TankBought + 2); }, "igaWorksRetention(17)"},
        {[] { Util::SetStrStage("7StageClear"); }, "setStringStage(7StageClear)"},
        {[] { Util::SetStrPromotion(""); }, "setStringPromotion()"},
        {[] { Util::SetDebugCode(16); }, "setDebugCode(16)"},
        {Util::DeletePushTimer, "deletePushId()"},
        {AdManager::TopBannerOn, "TopAdBannerOn()"},
        {AdManager::BottomBannerOn, "BottomAdBannerOn()"},
        {AdManager::BannerOff, "AdBannerOff()"},
        {AdManager::InterstitialLoad, "AdInterstitialLoad()"},
        {AdManager::InterstitialOn, "AdInterstitialOn()"},
        {AdVideoManager::isAdVideoPlayable, "isAdVideoPlayable()"},
        {AdVideoManager::onVideoPlay, "onVideoPlay()"},
        {AdVideoManager::InitAdVideoStatus, "initAdVideoStatus()"},
        {ShareManager::GotoEmail, "gotoEmail()"},
        {ShareManager::GotoFacebook, "gotoFacebook()"},
        {ShareManager::GotoReview, "gotoReview()"},
        {ShareManager::ShareText, "shareText()"},
        {[] { ShareManager::GotoMoreGame(2); }, "gotoMoreGame(2)"},
    };
    for (const auto& [operation, expected] : cases) {
        // The record is emptied after each operation, so a call too many or too few shows up at
        // its own case.
        operation();
        EXPECT_EQ(TakeCalls(), expected);
    }
}

TEST_F(JvmBridgeTest, OnlyThreeBoardsAndThreePushTimersMakeACall) {
    // Boards count from 0 and timers from 1: n = 0 reaches board 1 and no timer, n = 1 reaches
    // board 2 and timer 1, and n = 3 only timer 3. Both -1 and 4 reach nothing.
    for (int n = -1; n <= 4; ++n) {
        Gamecenter::PostToLeaderboard(42, n);
        Gamecenter::ShowLeaderboard(n);
        Util::StartPushTimer(std::to_string(n), PushTimerKind{n});
    }
    EXPECT_EQ(TakeCalls(),
              "submitScore1(42) showLeaderboard1() submitScore2(42) showLeaderboard2() startPushTimer1(1) "
              "submitScore3(42) showLeaderboard3() startPushTimer2(2) startPushTimer3(3)");
}

TEST_F(JvmBridgeTest, EveryQueryBringsItsAnswer) {
    EXPECT_TRUE(Gamecenter::IsSignedIn());
    EXPECT_TRUE(Gamecenter::IsGoogleSignedIn());
    EXPECT_TRUE(Gamecenter::IsPeerOut());
    EXPECT_TRUE(Gamecenter::IsReceviedData());
    EXPECT_TRUE(Gamecenter::IncrementAchievement(7, 50));
    EXPECT_FALSE(Gamecenter::IncrementAchievement(6, 7));
    EXPECT_TRUE(Gamecenter::ReportAchievement(8));
    EXPECT_EQ(Gamecenter::GetLoadDataLength(), -1);
    EXPECT_EQ(Gamecenter::GetStateSave(), CloudSaveStatus::Failed);
    // The answer differs from the argument, so an argument merely handed back would not pass.
    EXPECT_EQ(Gamecenter::GetTimeToday(10), 11);
    EXPECT_EQ(Gamecenter::IsMatchingComplete(), 6);
    EXPECT_EQ(Gamecenter::GetCloudLoadData(255), -1);
    EXPECT_EQ(Gamecenter::GetReceviedData(0x104), 5);
    EXPECT_EQ(AdVideoManager::getAdVideoStatus(), AdVideoStatus::Ready);
    EXPECT_EQ(AdVideoManager::getViewStatus(), VideoViewStatus::Watched);
    EXPECT_EQ(Util::GetImageTextWidth(), 120);
    EXPECT_EQ(Util::GetImageTextHeight(), 40);
    EXPECT_EQ(JNI_GetImageTextData(3), 127);
}

TEST_F(JvmBridgeTest, TheImageIsCopiedNoFurtherThanAskedOrHeld) {
    // The 0 would end a copy that took the image for text, and 255 is negative as a Java byte.
    const engine::Bytes whole{1, 0, 255, 127};
    EXPECT_EQ(Util::GetTextImage(Util::GetImageTextLength()), whole);
    EXPECT_EQ(Util::GetTextImage(1000), whole);
    EXPECT_EQ(Util::GetTextImage(2), (engine::Bytes{1, 0}));
    EXPECT_TRUE(Util::GetTextImage(-1).empty());
}

TEST_F(JvmBridgeTest, WhatIsMissingOrThrowsAnswersNothing) {
    const std::array<std::string_view, 3> cases[] = {
        {"com/dravo/cpp/Missing", "getStateSave", "()I"},
        {kHostClass, "missing", "()I"},
        {kHostClass, "getStateSave", "()Z"},
        {kHostClass, "throwForInt", "()I"},
        {kHostClass, "throwForBytes", "()[B"},
        {kHostClass, "answerNull", "()[B"},
    };
    // The first three fail at the lookup: no such class, no such method, and a method whose return
    // type differs, since the signature is part of the search. The next two throw inside Java, and
    // the last returns a null array.
    for (const auto& [className, method, signature] : cases) {
        const engine::JavaResult result = bridge.CallStatic(className, method, signature, {});
        EXPECT_EQ(result.number, 0) << method;
        EXPECT_TRUE(result.bytes.empty()) << method;
        // An exception left pending would spoil the next JNI call, so the bridge has to clear it
        // before it returns.
        EXPECT_FALSE(env.ExceptionCheck()) << method;
    }
}

TEST_F(JvmBridgeTest, LocalReferencesDoNotPileUp) {
    const int before = CountLocalReferences();
    // Java frees local references when a native method returns to it, but this thread was never
    // called from Java, so whatever the bridge leaves would add up. The three calls cover a text
    // going in, an array coming out and a failed lookup.
    for (int i = 0; i < 200; ++i) {
        Util::SetStringImage("text");
        Util::GetTextImage(4);
        CallHost("missing", "()V");
    }
    TakeCalls();
    // The test's own reference shows that the count would notice one.
    jobject own = env.NewStringUTF("own");
    EXPECT_EQ(CountLocalReferences(), before + 1);
    env.DeleteLocalRef(own);
}

}  // namespace
