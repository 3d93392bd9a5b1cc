// Saving to the cloud and loading from it. The host does the transfer; the popup asks after it every frame.
#include "battle/PlayTank.h"
#include "host/Gamecenter.h"

namespace {

// A question, a transfer and a result share one popup, and popup.cloudState says which of them is
// showing. AskCloud sets the question before it opens the popup, a tap on the right button starts
// the transfer, and ViewCloudPopup polls the host until ShowResult records how it ended. Drawing
// and touch both branch on that state. A load that succeeds shows no result but closes the popup
// and goes to the logo screen.
enum class CloudText { Ok = Index(DialogText::FirstFree), Result };

bool IsQuestion(CloudState state) {
    return state == CloudAskSave || state == CloudAskLoad;
}

bool IsTransfer(CloudState state) {
    return state == CloudSaving || state == CloudLoading;
}

// The state passed in is a final one, neither question nor transfer. That stops the polling and
// makes the view draw the Result slot with the OK button.
void ShowResult(PlayTank& screen, CloudState state, StringId text) {
    screen.popup.cloudState = state;
    screen.WritePopupText(CloudText::Result, text, kDialogMessageStyle);
}

void StartSave(PlayTank& screen) {
    // AskCloud checked the sign-in before the question opened; this check covers a sign-in lost
    // while the question stood.
    if (!Gamecenter::IsSignedIn()) return ShowResult(screen, CloudSaveFailed, StringId::CloudSaveFailed);
    screen.userData->Save(SaveTarget::Cloud);
    screen.popup.cloudState = CloudSaving;
}

void StartLoad(PlayTank& screen) {
    if (!Gamecenter::IsSignedIn()) return ShowResult(screen, CloudLoadFailed, StringId::CloudLoadFailed);
    Gamecenter::CloudLoadData();
    screen.popup.cloudState = CloudLoading;
}

void StartTransfer(PlayTank& screen) {
    // Switched on before the transfer starts, because StartSave and StartLoad can show a failure
    // at once and ShowResult does not enable the button.
    screen.EnablePopupButtons(PopupButton::DialogOk);
    if (screen.popup.cloudState == CloudAskSave) return StartSave(screen);
    StartLoad(screen);
}

void PollSave(PlayTank& screen) {
    // Any other status leaves the state as it is, so the next frame asks again.
    const CloudSaveStatus status = Gamecenter::GetStateSave();
    if (status == CloudSaveStatus::Stored) ShowResult(screen, CloudSaved, StringId::CloudSaved);
    if (status == CloudSaveStatus::Failed) ShowResult(screen, CloudSaveFailed, StringId::CloudSaveFailed);
}

// The game starts over from the logo, so that every screen begins with the loaded progress.
void PollLoad(PlayTank& screen) {
    const int length = Gamecenter::GetLoadDataLength();
    // A negative length means that no answer has come yet. Zero is an answer without data and
    // counts as a failure; Load is tried for a positive length alone.
    if (length < 0) return;
    if (length == 0 || !screen.userData->Load(SaveTarget::Cloud)) {
        return ShowResult(screen, CloudLoadFailed, StringId::CloudLoadFailed);
    }
    screen.DisposePopup();
    screen.nextScreen = ScreenId::Logo;
}

}  // namespace

void PlayTank::AskCloud(CloudState question) {
    if (!RequireSignIn()) return;
    // Set before InitPopup, since InitCloudPopup picks its wording by this state.
    popup.cloudState = question;
    InitPopup(PopupId::Cloud);
}

void PlayTank::InitCloudPopup() {
    if (popup.cloudState == CloudAskSave) {
        OpenDialog(StringId::CloudSaveQuestion, StringId::Cancel, StringId::CloudSave);
    } else {
        OpenDialog(StringId::CloudLoadQuestion, StringId::Cancel, StringId::CloudLoad);
    }
    WritePopupText(CloudText::Ok, StringId::Ok, kButtonCaptionStyle);
}

void PlayTank::ViewCloudPopup() {
    // The polls run before the state is tested for drawing, so a result that arrives in this frame
    // is also drawn in it.
    if (popup.cloudState == CloudSaving) PollSave(*this);
    if (popup.cloudState == CloudLoading) PollLoad(*this);

    if (IsQuestion(popup.cloudState)) return ViewDialog();
    if (IsTransfer(popup.cloudState)) return DrawDialog(DialogText::Message);
    DrawDialog(CloudText::Result);
    DrawPopupButton(PopupButton::DialogOk, CloudText::Ok);
}

void PlayTank::TouchCloudPopup(Point point, TouchPhase phase) {
    // A transfer cannot be dismissed; the popup waits for the host's answer.
    if (IsTransfer(popup.cloudState)) return;
    const bool asking = IsQuestion(popup.cloudState);
    if (Clicked(PopupButtons[asking ? PopupButton::DialogLeft : PopupButton::DialogOk], point, phase)) {
        DisposePopup();
    } else if (asking && Clicked(PopupButtons[PopupButton::DialogRight], point, phase)) {
        StartTransfer(*this);
    }
}
