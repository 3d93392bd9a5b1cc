/*
 * Tells the opening story page by page, or goes straight to the battle when the player was away
 * only briefly. Init decides which, and Update then drives each page through fade-in, hold and
 * fade-out. `alpha` is both the strength of the black and, once the picture is clear, the timer of
 * the hold.
 */
#include "screens/Opening.h"

#include "data/UserData.h"
#include "framework/FadeEffect.h"
#include "framework/SoundEngine.h"
#include "framework/StringId.h"
#include "framework/Utf8.h"
#include "host/AdManager.h"

namespace {

constexpr std::uint32_t kComebackSeconds = 600;

constexpr TextImageStyle kPageStyle{40, TextAlign::Left, 900, 0xFFFFFFFF, 15};
constexpr std::size_t kPageTextBytes = 999;

// Values of `alpha`, and what a frame adds to it.
constexpr int kBlack = 255;
constexpr int kAlmostBlack = 250;
constexpr int kClear = 100;  // From here down no black is drawn.
// The hold lasts while `alpha` runs from 95 down to -100, which is 195 frames.
constexpr int kHoldEnd = -100;
constexpr int kFadeStep = 10;
constexpr int kLastFadeStep = 26;

}  // namespace

void Opening::Init(HLayer* drawOn, SoundEngine* sound, FadeEffect* fadeEffect) {
    layer = drawOn;
    fade = fadeEffect;
    nextScreen = ScreenId::Opening;
    // Both are needed: without a finished tutorial the story is told however short the absence.
    skip = userData->gameData.tutorialDone && ChkComebackTime();
    if (!skip) {
        Load_Content();
        page = 0;
        phase = Phase::FadeIn;
        alpha = kBlack;
        sound->ChangeTrack(BgmTrack::Opening);
    }
    TellHost();
}

// Due at every start of the game, whether or not the story is told.
void Opening::TellHost() {
    if (userData->gameData.pushTimersSet) {
        Util::DeletePushTimer();
        // Cleared and saved, so the next start does not delete the timers again.
        userData->gameData.pushTimersSet = false;
        userData->Save();
    }
    if (userData->gameData.promotions > 0) AdManager::InterstitialLoad();
    Util::igaWorksFirstTimeExperience(FirstTimeEvent::Opening);
    Util::igaWorksRetentione(RetentionEvent::Opening);
}

void Opening::Load_Content() {
    layer->Load_Texture(textures, "Texture/Tank/Result/opening_1.qvi");
    layer->Load_Texture(textures, "Texture/Tank/Result/opening_2.qvi");
    for (int i = 0; i < kPageCount; ++i) {
        // The pages' string ids must follow one another, as they are reached by adding the index.
        const std::string_view text = CutUtf8(layer->getString(StringId::OpeningPage1 + i), kPageTextBytes);
        const engine::Bytes image = getImageTextData(text, kPageStyle);
        layer->ConvertTexture(textures, image, Util::GetImageTextLength());
        // Asked before the next page's text replaces this one at the host.
        textHeights[i] = static_cast<float>(Util::GetImageTextHeight());
    }
}

engine::Bytes Opening::getImageTextData(std::string_view text, const TextImageStyle& style) {
    return RenderTextImage(text, style);
}

bool Opening::ChkComebackTime() const {
    const std::int64_t lastEnemyTick = userData->gameData.lastEnemyTick;
    // A tick of 0 means that there is no time to compare with, so the story is told. 599 seconds
    // away skips it, 600 does not.
    return lastEnemyTick != 0 && comebackTimer.GetLeaveSec(lastEnemyTick) < kComebackSeconds;
}

ScreenId Opening::Update() {
    if (skip) {
        nextScreen = ScreenId::Battle;
    } else {
        StepPage();
    }
    return nextScreen;
}

void Opening::StepPage() {
    switch (phase) {
        case Phase::FadeIn:
            alpha -= kFadeStep;
            // From 255 in steps of 10, the 16th frame reaches 95 and starts the hold.
            if (alpha <= kClear) phase = Phase::Hold;
            break;
        case Phase::Hold:
            if (--alpha <= kHoldEnd) {
                alpha = 0;
                phase = Phase::FadeOut;
            }
            break;
        case Phase::FadeOut:
            // The last page fades faster, and all the way to black.
            alpha += OnLastPage() ? kLastFadeStep : kFadeStep;
            // An ordinary page turns after 25 frames, at 250. The last one reaches 260 after 10
            // frames.
            if (alpha >= (OnLastPage() ? kBlack : kAlmostBlack)) TurnPage();
            break;
    }
}

void Opening::TurnPage() {
    // The next page starts from full black, and the overshoot of the last page, such as 260, is
    // brought back to 255.
    alpha = kBlack;
    if (OnLastPage()) {
        nextScreen = ScreenId::Battle;
    } else {
        ++page;
        phase = Phase::FadeIn;
    }
}

void Opening::Draw() {
    if (skip) return;
    const Layout layout = layer->layout();
    layer->Draw(textures[page], layout.Centre(0, -400));
    // The text images come after the kPageCount pictures. A text 200 high is placed at -50 + 100 =
    // 50.
    layer->Draw(textures[kPageCount + page], layout.Centre(0, -50 + textHeights[page] / 2));
    // The negative values of the hold never reach Fade_Screen.
    if (alpha > kClear) fade->Fade_Screen(alpha);
}

void Opening::Touch(engine::Point, TouchPhase) {
    // Touches count only during the hold, so they cannot restart a fade.
    if (!skip && phase == Phase::Hold) {
        phase = Phase::FadeOut;
        // On the last page the next Update goes from 250 to 276 and ends the story at once.
        alpha = OnLastPage() ? kAlmostBlack : 0;
    }
}

void Opening::Dispose() {
    textures.Clear();
}
