// The state of the popups. One is open at a time, and all share the popup buttons and text slots.
#pragma once

#include <algorithm>

enum class PopupId {
    None,
    Exit,
    Reward,
    Supply,
    HqInfo,
    SkillInfo,
    PromotionInfo,
    HeroInfo,
    LabInfo,
    TankBook,
    Promotion,
    ChapterCard,
    Ending,
    Tutorial,
    Shop,
    Option,
    Cloud,
    PromotionReward,
    Achieve,
    BlackOut = 20,
};

// Touches and the back key wait while it is not Idle.
enum class PopupMotion { Idle, SlidingIn, SlidingOut, LoadingChapter, ChapterLoaded };

enum class RewardKind { None, Daily, Offline };

enum class PromotionStep { Confirm, Reveal, Done };

// The order of the toasts after a promotion; one for each lab granted comes last.
enum PromotionToast : int { PromotionToastMedals, PromotionToastPoints, PromotionToastLab0 };

enum class TutorialPage { Hq, Tank, Lab };

enum CloudState : int {
    CloudAskSave,
    CloudAskLoad,
    CloudSaving,
    CloudSaved,
    CloudSaveFailed,
    CloudLoading,
    CloudLoadFailed,
};

struct PopupState {
    PopupId popupId = PopupId::None;
    PopupMotion popupMotion = PopupMotion::Idle;
    float popupSlide = 0;  // In design units; 0 is in place.
    int popupFrame = -1;   // Since it opened, or since its last step.
    int popupItem = 0;     // What it is about; set by whoever opens it.

    int promotionRewardIndex = 0;
    PromotionStep promotionStep = PromotionStep::Confirm;
    TutorialPage tutorialPage = TutorialPage::Hq;
    int endingFade = 0;
    RewardKind rewardKind = RewardKind::None;
    int claimedGems = 0;
    int labInfoIcon = 0;
    int labInfoLab = 0;
    CloudState cloudState = CloudAskSave;

    bool IsOpen() const { return popupId != PopupId::None; }

    // One step of a slide. Each is true once the popup has arrived.
    bool SlideIn(float step) {
        popupSlide = std::max(popupSlide - step, 0.0F);
        return popupSlide == 0;
    }
    bool SlideOut(float step, float end) {
        popupSlide = std::min(popupSlide + step, end);
        return popupSlide == end;
    }
};

// In window pixels.
struct BookListScroll {
    bool bookDetailOpen = false;
    float bookScrollY = 0;
    float bookScrollTarget = 0;
    float bookScrollMin = 0;
    float bookScrollMax = 0;
    float bookTextScroll = 0;  // Of the description on a tank's page.
};

struct BlackOutState {
    bool sleepMode = false;
    bool sleepMutedBgm = false;
    bool sleepMutedEffect = false;
};
