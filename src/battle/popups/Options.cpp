// The options, and the sleep screen that they lead to.
#include <iterator>

#include "battle/PlayTank.h"
#include "host/AdManager.h"
#include "host/ShareManager.h"
#include "host/Util.h"

namespace {

// Draws the options with their switches, passes a tap to the matching action, and runs the sleep
// screen. Buttons, captions and switch flags are matched by position, counted from
// PopupButton::Music, so their orders have to agree. A flipped switch is saved at once. Going to
// sleep remembers in blackOut which sounds were on, and CloseBlackOut uses that to restore them.
constexpr std::string_view kVersion = "ver 1.0.9";

// By PopupButton, from Music on.
constexpr StringId kCaptions[] = {
    StringId::OptionMusic, StringId::OptionSound,     StringId::OptionNotifications,
    StringId::CloudSave,   StringId::CloudLoad,       StringId::OptionSleep,
    StringId::OptionMail,  StringId::OptionCommunity, StringId::OptionReview,
};
// Drives enabling, captions, drawing and touch alike. A new option needs a caption here and a
// button at the same position in PopupButton.
constexpr int kOptionCount = std::ssize(kCaptions);

// Likewise; the first three buttons are switches.
constexpr bool OptionData::*kSwitches[] = {&OptionData::musicOff, &OptionData::effectsOff,
                                           &OptionData::pushOff};

constexpr TextImageStyle kCaptionStyle = PopupStyle(800);
constexpr TextImageStyle kTitleStyle = PopupStyle(800, 40);
constexpr TextImageStyle kVersionStyle = PopupStyle(860);

// Nine captions fill slots 2 to 10. Title at 12 leaves room for one more; beyond that the captions
// would run into it.
enum class OptionText { Caption0 = 2, Title = 12, Version };

// In design units, but for the banner, which the host measures in pixels.
constexpr int kBackdropHeight = 330;
constexpr float kOptionsHeight = 1435;
constexpr float kBannerHeight = 90;
constexpr float kSleepLineY = 50;
constexpr Gauge kSleepHitPoints{.fullWidth = 242, .barHeight = 10};

// The effects' switch is heard to click only when it has turned them on.
void FlipSwitch(PlayTank& screen, PopupButton option) {
    // The two Mute calls are toggles: the same call turns a sound off and on again.
    SoundEngine& sound = *screen.sound;
    OptionData& options = screen.userData->optionData;
    if (option == PopupButton::Effects) sound.MuteEffectSound();
    // Comes after the effects' toggle, so the click follows the new setting.
    sound.PlayEffectSound(SoundEffectId::Touch);
    if (option == PopupButton::Music) {
        // Tested before the toggle, while the option still has its old value: the track is paused
        // only if the music was on.
        if (!options.musicOff) sound.PauseBgm();
        sound.MuteBgmSound();
    }
    // Flipped directly, since the sound engine has no part in this option.
    if (option == PopupButton::Push) options.pushOff = !options.pushOff;
    screen.userData->Save();
}

void ChooseOption(PlayTank& screen, PopupButton option) {
    switch (option) {
        case PopupButton::CloudSave:
        case PopupButton::CloudLoad:
            // Played here because TouchOptionPopup reads these buttons with Touch.
            screen.sound->PlayEffectSound(SoundEffectId::Touch);
            return screen.AskCloud(option == PopupButton::CloudSave ? CloudAskSave : CloudAskLoad);
        case PopupButton::Sleep: return screen.InitPopup(PopupId::BlackOut);
        case PopupButton::Mail: return ShareManager::GotoEmail();
        case PopupButton::Social: return ShareManager::GotoFacebook();
        case PopupButton::Review: return ShareManager::GotoReview();
        // Music, Effects and Push, the options not named above, end here.
        default: return FlipSwitch(screen, option);
    }
}

// Falling asleep turns off the sounds that were on, and waking turns those on again.
void ToggleSleepMutes(PlayTank& screen) {
    // Works in both directions because the calls toggle, so the two flags must not change between
    // sleep and waking. With music on and effects off, the music is switched twice and the effects
    // are left alone.
    if (screen.blackOut.sleepMutedBgm) screen.sound->MuteBgmSound();
    if (screen.blackOut.sleepMutedEffect) screen.sound->MuteEffectSound();
}

}  // namespace

void PlayTank::InitOptionPopup() {
    EnablePopupButtons(PopupButton::OptionClose);
    EnablePopupButtons(PopupButton::Music, kOptionCount);
    for (int option = 0; option < kOptionCount; ++option) {
        WritePopupText(Nth(OptionText::Caption0, option), kCaptions[option], kCaptionStyle);
    }
    WritePopupText(OptionText::Title, StringId::OptionTitle, kTitleStyle);
    WritePopupText(OptionText::Version, kVersion, kVersionStyle);
    Util::igaWorksRetentione(RetentionEvent::OptionsOpened);
    // The banner comes only where it fits below the options. The options' height is scaled and the
    // banner's is not: at a scale of 1 the window must be taller than 1525 pixels, at 1.5 taller
    // than 2242.5.
    if (at.screenH > kOptionsHeight * at.scale + kBannerHeight) AdManager::BottomBannerOn();
}

void PlayTank::ViewOptionPopup() {
    DrawBackdrop(PopupTextures[PopupTexture::OptionBackdrop], kBackdropHeight);
    layer->Draw(PopupTextures[PopupTexture::OptionTitleBar], at.Top(0, 65));
    layer->Draw(UiTextures[Ui::OptionButton], at.Top(-445, 67));
    PopupButtons[PopupButton::OptionClose].View(layer);
    DrawText(PopupString[OptionText::Title], at.Top(0, 68));
    for (int option = 0; option < kOptionCount; ++option) {
        CButton& button = PopupButtons[Nth(PopupButton::Music, option)];
        button.View(layer);
        DrawText(PopupString[Nth(OptionText::Caption0, option)], button.pos + at.Offset(0, 155));
        // Options past the three switches have no on or off mark.
        if (option >= std::ssize(kSwitches)) continue;
        // The flags say "off", so true selects the SwitchOff picture.
        const bool off = userData->optionData.*kSwitches[option];
        layer->Draw(PopupTextures[off ? PopupTexture::SwitchOff : PopupTexture::SwitchOn],
                    button.pos + at.Offset(90, -90));
    }
    DrawText(PopupString[OptionText::Version], at.Bottom(0, -210));
}

void PlayTank::TouchOptionPopup(Point point, TouchPhase phase) {
    if (Clicked(PopupButtons[PopupButton::OptionClose], point, phase)) return DisposePopup();
    for (int index = 0; index < kOptionCount; ++index) {
        const PopupButton option = Nth(PopupButton::Music, index);
        // Returns at the first hit, because ChooseOption may already have opened another popup.
        if (PopupButtons[option].Touch(point, phase)) return ChooseOption(*this, option);
    }
}

void PlayTank::InitBlackOutPopup() {
    EnablePopupButtons(PopupButton::OptionClose);
    const OptionData& options = userData->optionData;
    // Taken before the mutes below, so that it holds the player's own settings and not those of
    // the sleep screen.
    userData->savedOptions = options;
    // Filled before ToggleSleepMutes, which reads it. The option flags say "off", so they are
    // negated to note what was on.
    blackOut = {
        .sleepMode = true, .sleepMutedBgm = !options.musicOff, .sleepMutedEffect = !options.effectsOff};
    ToggleSleepMutes(*this);
    AdManager::BottomBannerOn();
}

void PlayTank::ViewBlackOutPopup() {
    layer->Draw(PopupTextures[PopupTexture::SleepPanel], at.Top(0, kSleepLineY));
    layer->Draw(PopupTextures[PopupTexture::CloseButton], at.Top(455, kSleepLineY));
    DrawShownGold(at.TopLeft(100, kSleepLineY), {.font = NumberFont::Size34, .align = NumberAlign::Left});
    DrawNumber(userData->gameData.stage, at.TopLeft(410, kSleepLineY), {.align = NumberAlign::Left});
    DrawWave(at.TopLeft(520, kSleepLineY));
    // A copy, because MeasureEnemy fills in the gauge while the constant keeps the measures of the
    // bar.
    Gauge hitPoints = kSleepHitPoints;
    MeasureEnemy(hitPoints);
    DrawBar(Ui::HpGauge, hitPoints, at.TopLeft(693, kSleepLineY));
}

void PlayTank::TouchBlackOutPopup(Point point, TouchPhase phase) {
    if (Clicked(PopupButtons[PopupButton::OptionClose], point, phase)) DisposePopup();
}

void PlayTank::CloseBlackOut() {
    blackOut.sleepMode = false;
    // The sounds are switched back before the saved options are dropped, so the saved copy exists
    // for as long as the sleep mutes are in force.
    ToggleSleepMutes(*this);
    userData->savedOptions.reset();
}
