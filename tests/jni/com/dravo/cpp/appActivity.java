package com.dravo.cpp;

import java.nio.charset.StandardCharsets;

/** A host that notes every call that it gets, and gives answers that can be told apart. */
public final class appActivity {
    private static final byte[] IMAGE = {1, 0, (byte) 255, 127};
    private static final StringBuilder calls = new StringBuilder();

    private static void note(Object argument) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        calls.append(method).append('(').append(argument).append(") ");
    }

    /** The calls since the last time, as UTF-8. */
    public static byte[] takeCalls() {
        byte[] text = calls.toString().trim().getBytes(StandardCharsets.UTF_8);
        calls.setLength(0);
        return text;
    }

    public static int throwForInt() { throw new IllegalStateException(); }
    public static byte[] throwForBytes() { throw new IllegalStateException(); }
    public static byte[] answerNull() { return null; }

    public static void gameServicesSignIn() { note(""); }
    public static void signOut() { note(""); }
    public static void showLeaderboard1() { note(""); }
    public static void showLeaderboard2() { note(""); }
    public static void showLeaderboard3() { note(""); }
    public static void showAchievement() { note(""); }
    public static void cloudLoadData() { note(""); }
    public static void showSaveUi() { note(""); }
    public static void startRandomMatching() { note(""); }
    public static void cancelMatching() { note(""); }
    public static void resetGameVars() { note(""); }
    public static void deletePushId() { note(""); }
    public static void TopAdBannerOn() { note(""); }
    public static void BottomAdBannerOn() { note(""); }
    public static void AdBannerOff() { note(""); }
    public static void AdInterstitialLoad() { note(""); }
    public static void AdInterstitialOn() { note(""); }
    public static void isAdVideoPlayable() { note(""); }
    public static void onVideoPlay() { note(""); }
    public static void initAdVideoStatus() { note(""); }
    public static void gotoEmail() { note(""); }
    public static void gotoFacebook() { note(""); }
    public static void gotoReview() { note(""); }
    public static void shareText() { note(""); }

    public static void submitScore1(int value) { note(value); }
    public static void submitScore2(int value) { note(value); }
    public static void submitScore3(int value) { note(value); }
    public static void setDataLength(int value) { note(value); }
    public static void setStringSize(int value) { note(value); }
    public static void setStringAlignment(int value) { note(value); }
    public static void setStringWidth(int value) { note(value); }
    public static void setStringColor(int value) { note(value); }
    public static void setStringLineGap(int value) { note(value); }
    public static void igaWorksFirstTimeExperience(int value) { note(value); }
    public static void igaWorksRetention(int value) { note(value); }
    public static void setDebugCode(int value) { note(value); }
    public static void gotoMoreGame(int value) { note(value); }

    public static void setStringImage(String text) { note(text); }
    public static void setStringStage(String text) { note(text); }
    public static void setStringPromotion(String text) { note(text); }
    public static void startPushTimer1(String text) { note(text); }
    public static void startPushTimer2(String text) { note(text); }
    public static void startPushTimer3(String text) { note(text); }

    public static void saveCloudData(char value) { note((int) value); }
    public static void sendData(char value) { note((int) value); }

    public static boolean isSignedIn() { return true; }
    public static boolean isPeerOut() { return true; }
    public static boolean isReceviedData() { return true; }
    public static boolean incrementAchievement(int kind) { return kind == 7; }
    public static boolean reportAchievement(int id) { return id == 8; }

    public static int getLoadDataLength() { return -1; }
    public static int getStateSave() { return 2; }
    public static int getTimeToday(int field) { return field + 1; }
    public static int isMatchingComplete() { return 6; }
    public static int getAdVideoStatus() { return 5; }
    public static int getViewVideoStatus() { return 3; }
    public static int getImageTextLength() { return IMAGE.length; }
    public static int getImageTextWidth() { return 120; }
    public static int getImageTextHeight() { return 40; }

    public static char getCloudLoadData(int index) { return (char) index; }
    public static char getReceiveData(int index) { return (char) (index + 1); }
    public static char getImageTextData(int index) { return (char) (IMAGE[index] & 0xFF); }
    public static byte[] getImageTextString() { return IMAGE; }
}
