/*
 * Keeps a stack of short messages under the top bar. Transient ones share the first slots and
 * leave after a number of frames, while pinned ones have a slot of their own and show the time
 * left on a timer. SetInstanceMessage has TakeMessageSlot empty a slot and then adds the message
 * as the lowest row. The order fields of the shown messages run from 0 without gaps, which
 * DeleteInstanceMessage restores after a removal. ViewInstanceMessage draws, ages and removes the
 * transient ones.
 */
#include <algorithm>
#include <span>

#include "battle/PlayTank.h"

namespace {

struct PinnedMessage {
    StringId id;
    MessageSlot slot;
    TimerId timer;
};

constexpr PinnedMessage kPinnedMessages[] = {
    {StringId::MessageAttackBoostRunning, MessageSlot::AttackBoost, TimerId::AttackBoostUse},
    {StringId::MessageGoldRushRunning, MessageSlot::GoldRush, TimerId::GoldRushUse},
    {StringId::MessageCrossFireRunning, MessageSlot::CrossFire, TimerId::CrossFire},
    {StringId::MessageHqAutoRunning, MessageSlot::HqAuto, TimerId::HqAuto},
};

// Relies on the order of MessageSlot: the transient slots come before AttackBoost and the pinned
// ones from there on.
constexpr int kTransientSlots = Index(MessageSlot::AttackBoost);
constexpr TextImageStyle kMessageStyle{24, TextAlign::Left, 960, kTextWhite, 4};

// The top message lifts the stack in its last frames.
constexpr int kLeavingLife = 190;
constexpr int kLastLife = 200;
constexpr float kLiftPerFrame = 5;

constexpr float kFirstRowY = 134;
constexpr float kRowHeight = 54;

float RowY(const InstantMessage& message) {
    return kFirstRowY + kRowHeight * message.order;
}

Ui StripOf(StringId id) {
    // The strip depends on where the id stands in StringId, so moving an id there can change its
    // picture.
    if (id <= StringId::MessageHqAutoRunning) return Ui::MessageStripSkill;
    return id < StringId::MessageHqUnitBuilt ? Ui::MessageStripReward : Ui::MessageStripUpgrade;
}

}  // namespace

void PlayTank::SetInstanceMessage(StringId id) {
    const int slot = TakeMessageSlot(id);
    InstantMessage& message = messages[slot];
    // Counted after the slot was emptied and before this message is switched on: with two others
    // showing, it gets row 2, the third.
    message.order = static_cast<int>(std::ranges::count(messages, true, &InstantMessage::on));
    message.on = true;
    message.pinned = slot >= kTransientSlots;
    message.stringId = id;
    message.life = -1;
    message.icon = StripOf(id);
    RenderSlot(message, layer->getString(id), kMessageStyle);
}

// Empties the slot that this message goes into: its own, a free one, or that of the oldest.
int PlayTank::TakeMessageSlot(StringId id) {
    const auto transient = std::span(messages).first(kTransientSlots);
    const auto age = [](const InstantMessage& message) {
        // An empty slot gets a value above the possible rows, so it loses to a message that is
        // showing.
        return message.on ? message.order : Index(MessageSlot::Count);
    };
    oldestMessage = static_cast<int>(std::ranges::min_element(transient, {}, age) - transient.begin());

    int slot = static_cast<int>(std::ranges::find(transient, false, &InstantMessage::on) - transient.begin());
    if (slot == kTransientSlots) slot = oldestMessage;
    for (const PinnedMessage& pinned : kPinnedMessages) {
        if (pinned.id == id) slot = Index(pinned.slot);
    }
    // A pinned message that is sent again is removed first, so it comes back as the lowest row and
    // not twice.
    DeleteInstanceMessage(slot);
    return slot;
}

void PlayTank::DeleteInstanceMessage(AnyIndex slot) {
    InstantMessage& gone = messages[slot];
    if (!gone.on) return;
    // Only the top message lifts the stack, and the next one starts in its place.
    if (gone.order == 0) messageScroll = 0;
    for (InstantMessage& message : messages) {
        if (message.on && message.order > gone.order) --message.order;
    }
    gone.text.clear();
    gone.on = gone.pinned = false;
    gone.stringId = {};
    gone.order = 0;
    gone.life = -1;
}

void PlayTank::ViewInstanceMessage() {
    for (int slot = 0; slot < Index(MessageSlot::Count); ++slot) {
        InstantMessage& message = messages[slot];
        if (!message.on || message.pinned) continue;
        DrawMessage(message, at.Top(0, RowY(message) + messageScroll));
        if (++message.life > kLastLife) {
            DeleteInstanceMessage(slot);
            // Whichever message leaves, the rows below close its gap at once and the lift starts over.
            messageScroll = 0;
        }
        // For a message at the top, lives 191 to 200 lift the stack ten times by 5, which is 50 of
        // the 54 units of a row. Closing the gap on removal covers the rest.
        if (message.order == 0 && message.life > kLeavingLife) messageScroll -= kLiftPerFrame;
    }
    for (const PinnedMessage& pinned : kPinnedMessages) {
        InstantMessage& message = messages[pinned.slot];
        if (!message.on || !message.pinned) continue;
        // Pinned rows above the oldest transient message stay where they are, and those below it
        // rise with the stack.
        const float y = RowY(message) + (message.order < messages[oldestMessage].order ? 0 : messageScroll);
        DrawMessage(message, at.Top(0, y));
        DrawTimeLeft(TimeNumberMode::HoursMinutesSeconds, pinned.timer, at.TopRight(-120, y), 0.8F);
        message.life = std::min(message.life + 1, kLeavingLife);
    }
}

void PlayTank::DrawMessage(const InstantMessage& message, Point centre) {
    layer->Draw(UiTextures[message.icon], centre);
    DrawTextRightOf(message, centre + at.Offset(-465, userData->language == LanguageCode::Korean ? 0 : 2));
}
