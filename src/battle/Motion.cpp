/*
 * Moves the menu panel and scrolls its list and the tank book. SelectTab and SlidePanelOut set the
 * panel's motion, and MovePanel carries it out a step per frame. Once the panel is at rest, the
 * same Scroll routine serves list and book through a Scroller that refers to their own positions.
 * Both mark a glide in panelMotion, which also blocks input until it ends. DragList and DragBook
 * move the target that the scrolling then follows.
 */
#include <algorithm>

#include "battle/PlayTank.h"

namespace {

// In design units.
constexpr float kDragThreshold = 20;
constexpr float kOverscrollMargin = 150;
constexpr float kBookTextRoom = 500;

}  // namespace

// A tap on a tab of the bottom strip.
void PlayTank::SelectTab(MenuTab tab) {
    // A closed panel slides in, the tab already open closes it, and another tab swaps the content
    // without a slide.
    if (!gamePause.open) {
        if (panel.panelOffset > 0) panel.panelMotion = PanelMotion::SlidingIn;
    } else if (panel.selectedTab == TabIndex(tab)) {
        return SlidePanelOut();
    } else {
        DisposePause();
    }
    panel.selectedTab = TabIndex(tab);
    panel.tabOpen = true;
    newNotice[TabIndex(tab)] = false;
    SetPause(tab);
}

void PlayTank::SlidePanelOut() {
    panel.selectedTab = kNoTab;
    panel.tabOpen = false;
    panel.panelMotion = PanelMotion::SlidingOut;
}

void PlayTank::MovePanel() {
    if (panel.panelMotion == PanelMotion::SlidingIn) {
        panel.panelOffset = std::max(panel.panelOffset - list.glideSpeed, 0.0F);
        if (panel.panelOffset == 0) panel.panelMotion = PanelMotion::Idle;
    } else if (panel.panelMotion == PanelMotion::SlidingOut) {
        panel.panelOffset = std::min(panel.panelOffset + list.glideSpeed, PanelState::kClosedOffset);
        if (panel.panelOffset < PanelState::kClosedOffset) return;
        panel.panelMotion = PanelMotion::Idle;
        // Waits until the panel is fully out, so the content is still there to be drawn during the
        // slide.
        DisposePause();
    } else {
        const float before = list.listY;
        Scroll(ListScroller(), list.overscroll);
        // The list is laid out again just when it has really moved.
        if (list.listY != before) ResetList();
    }
}

void PlayTank::MoveBook() {
    const float before = book.bookScrollY;
    bool overscroll = false;
    Scroll(BookScroller(), overscroll);
    if (book.bookScrollY != before) ResetBookList();
}

void PlayTank::Scroll(const Scroller& scroller, bool& overscroll) {
    // A released list passes through these branches over several frames: it chases the finger, is
    // flung if it is short of its target, glides there and finally springs back.
    if (panel.panelMotion == PanelMotion::Gliding) {
        if (scroller.Glide()) overscroll = true;
        if (!scroller.AtTarget()) return;
        panel.panelMotion = PanelMotion::Idle;
        overscroll = false;
    } else if (drag.dragging) {
        scroller.Chase();
    } else if (!scroller.AtTarget()) {
        scroller.Fling(list.glideFactor);
        panel.panelMotion = PanelMotion::Gliding;
    } else {
        scroller.SpringBack();
    }
}

Scroller PlayTank::ListScroller() {
    return {list.listY,     list.listTarget, list.listLower, list.listUpper, kOverscrollMargin * at.scale,
            list.glideSpeed};
}

Scroller PlayTank::BookScroller() {
    return {book.bookScrollY,   book.bookScrollTarget,        book.bookScrollMin,
            book.bookScrollMax, kOverscrollMargin * at.scale, list.glideSpeed};
}

void PlayTank::DragList(Point point) {
    if (!drag.Move(point, list.listY, kDragThreshold * at.scale)) return;
    if (ListScroller().Pull(drag.DraggedPos())) list.overscroll = true;
}

void PlayTank::DragBook(Point point) {
    const float threshold = kDragThreshold * at.scale;
    if (!book.bookDetailOpen) {
        if (drag.Move(point, book.bookScrollY, threshold)) BookScroller().Pull(drag.DraggedPos());
        return;
    }
    // A text 700 high in a room of 500 hides 200, so its scroll runs from -200 to 0. A text that
    // fits gives 0 or less and cannot be dragged.
    const float hidden = static_cast<float>(PopupString[kBookDescriptionSlot].height) - kBookTextRoom;
    if (point.y > kBookTextTop * at.scale && hidden > 0 && drag.Move(point, book.bookTextScroll, threshold)) {
        book.bookTextScroll = std::clamp(drag.DraggedPos(), -hidden, 0.0F);
    }
}

void PlayTank::EndDrag() {
    // A plain tap leaves the mark alone, as no drag has started.
    if (drag.dragStarted) list.overscroll = false;
    drag.End();
}
