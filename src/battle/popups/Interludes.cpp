// The chapter card and the ending. The battle has no enemy while they play; each brings the next one.
#include "battle/PlayTank.h"
#include "host/AdManager.h"
#include "host/Util.h"

namespace {

// Runs two timed scenes, each a small state machine that its View method steps once per call. The
// chapter card goes by popup.popupMotion: it slides in, loads the chapter while it covers the
// battle, slides out and begins the chapter. The ending goes by pendingStep: the veil lifts, holds
// and closes, and then the last stage is replayed. Its popup.endingFade is both the veil's opacity
// and the counter of the hold.
enum class CardText { Nation = 2, Field };
constexpr TextImageStyle kNationStyle{32, TextAlign::Left, 300, kTextWhite, 4};
constexpr TextImageStyle kFieldStyle{32, TextAlign::Right, 300, kTextWhite, 4};
constexpr float kCardWidth = 1080;

enum class EndingText { Story };
constexpr TextImageStyle kEndingStyle = PopupStyle(900, 40);

// The ending's black veil. It is not drawn from kVeilClear down, where its count times the hold.
constexpr int kVeilStep = 10;
constexpr int kVeilClear = 100;
// The hold counts down by one per frame, so from 100 to -100 it lasts 200 frames.
constexpr int kVeilHoldEnd = -100;
// Closing starts at 0 and adds 10 per frame, which takes 25 frames. The first ten, up to 100, do
// not show yet.
constexpr int kVeilClosed = 250;

void BeginChapter(PlayTank& screen) {
    screen.DisposePopup();
    screen.NextChapterData(ChapterStep::Begin);
    // The advertisement is left out before the first promotion and while getHqAuto() is true.
    if (screen.userData->gameData.promotions > 0 && !screen.userData->getHqAuto()) {
        AdManager::InterstitialOn();
        Util::igaWorksRetentione(RetentionEvent::ChapterInterstitial);
    }
}

void MoveCard(PlayTank& screen) {
    PopupState& popup = screen.popup;
    switch (popup.popupMotion) {
        case PopupMotion::Idle: break;
        case PopupMotion::SlidingIn:
            // The load waits for the next frame, so the card has been drawn at rest once before
            // any pause that loading causes.
            if (popup.SlideIn(screen.list.glideSpeed)) popup.popupMotion = PopupMotion::LoadingChapter;
            break;
        case PopupMotion::LoadingChapter:
            // The motion moves on before the load, so the chapter is loaded once. ChapterLoaded
            // then lets one more frame pass before the card leaves.
            popup.popupMotion = PopupMotion::ChapterLoaded;
            screen.NextChapterData(ChapterStep::Load);
            break;
        case PopupMotion::ChapterLoaded: popup.popupMotion = PopupMotion::SlidingOut; break;
        case PopupMotion::SlidingOut:
            if (popup.SlideOut(screen.list.glideSpeed, kCardWidth)) BeginChapter(screen);
            break;
    }
}

void FinishEnding(PlayTank& screen) {
    // Declared first, so that the guard is held over the replay and the disposal until the
    // function returns.
    const UserData::SaveGuard oneWrite(*screen.userData);
    screen.popup.endingFade = engine::kOpaque;
    // Replaces EndingFadeOut before the replay and the disposal run, so both already find the step
    // that comes after the ending.
    screen.pendingStep = PendingStep::DailyReward;
    screen.ReplayLastStage();
    screen.DisposePopup();
}

void MoveVeil(PlayTank& screen) {
    int& veil = screen.popup.endingFade;
    if (screen.pendingStep == PendingStep::EndingFadeIn) {
        veil -= kVeilStep;
        if (veil <= kVeilClear) screen.pendingStep = PendingStep::EndingHold;
    } else if (screen.pendingStep == PendingStep::EndingHold) {
        if (--veil <= kVeilHoldEnd) screen.FadeOutEnding();
    } else {
        veil += kVeilStep;
        if (veil >= kVeilClosed) FinishEnding(screen);
    }
}

}  // namespace

void PlayTank::InitStartChapterPopup() {
    sound->ChangeTrack(BgmTrack::SceneChange);
    popup.popupMotion = PopupMotion::SlidingIn;
    popup.popupSlide = kCardWidth;
    WritePopupText(CardText::Nation, UserData::getTextIndexNation(userData->CurrentField().nation),
                   kNationStyle);
    WritePopupText(CardText::Field, UserData::getTextIndexField(userData->gameData.fieldRow), kFieldStyle);
}

void PlayTank::ViewStartChapterPopup() {
    MoveCard(*this);
    const FieldReadData& field = userData->CurrentField();
    const float slide = popup.popupSlide;
    // The backdrop darkens as the card arrives: clear at a slide of 1080, half at 540 and opaque
    // at 0.
    DrawBlackBackdrop(engine::kOpaque - static_cast<int>(slide * engine::kOpaque / kCardWidth));
    layer->Draw(ResultMapTextures[field.ground], at.Centre(slide, -460));
    layer->Draw(AttribIcons[field.nation], at.Centre(slide - 508, -437));
    DrawTextRightOf(PopupString[CardText::Nation], at.Centre(slide - 468, -437));
    DrawTextLeftOf(PopupString[CardText::Field], at.Centre(slide + 27, -437));
}

// The card never rests, so no touch reaches it.
void PlayTank::TouchStartChapterPopup(Point, TouchPhase) {}

void PlayTank::InitEndingPopup() {
    sound->ChangeTrack(BgmTrack::Ending);
    pendingStep = PendingStep::EndingFadeIn;
    popup.endingFade = engine::kOpaque;
    WritePopupText(EndingText::Story, StringId::Ending, kEndingStyle);
}

void PlayTank::ViewEndingPopup() {
    DrawBlackBackdrop();
    layer->Draw(ResultMapTextures[ResultMap::Ending], at.Centre(0, -400));
    DrawTextBelow(PopupString[EndingText::Story], at.Centre(0, -110));
    // The veil moves after the picture and the text are drawn and is laid over both.
    MoveVeil(*this);
    if (popup.endingFade > kVeilClear) fade->Fade_Screen(popup.endingFade);
}

void PlayTank::TouchEndingPopup(Point, TouchPhase phase) {
    if (ClickedAnywhere(phase)) FadeOutEnding();
}

void PlayTank::FadeOutEnding() {
    // Closing starts from 0 whether the hold ran out or a tap cut it short, so a tap during the
    // fade-in clears the veil at once before it closes.
    popup.endingFade = 0;
    pendingStep = PendingStep::EndingFadeOut;
}
