#pragma once

#include "host/Exports.h"

// The links that lead out of the game.
class ShareManager {
public:
    static void GotoEmail() { JNI_GotoEmail(); }
    static void GotoFacebook() { JNI_GotoFacebook(); }
    static void GotoReview() { JNI_GotoReview(); }
    static void ShareText() { JNI_ShareText(); }
    static void GotoMoreGame(int page) { JNI_GotoMoreGame(page); }
};
