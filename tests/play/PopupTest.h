#pragma once

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "play/PlayTest.h"

struct PopupTest : PlayTest {
    PopupState& popup() { return battle().popup; }
    PopupId Open() { return popup().popupId; }

    bool RunUntilClosed() {
        return RunUntil([this] { return !popup().IsOpen(); });
    }

    // Whether the last frame held this text of a popup.
    bool Shows(std::string_view text) {
        return std::ranges::any_of(battle().PopupString, [&](const TextRecord& slot) {
            return slot.text == text &&
                   std::ranges::count(game->LastFrame().sprites, slot.texture, &engine::Sprite::texture) > 0;
        });
    }
    bool Shows(StringId id) { return Shows(battle().layer->getString(id)); }

    // The sprites of the last frame that show this text of a popup.
    std::vector<engine::Sprite> Drawn(std::string_view text) {
        std::vector<engine::Sprite> drawn;
        for (const TextRecord& slot : battle().PopupString) {
            if (slot.text != text) continue;
            for (const engine::Sprite& sprite : game->LastFrame().sprites) {
                if (sprite.texture == slot.texture) drawn.push_back(sprite);
            }
        }
        return drawn;
    }
    // Where the last frame drew this text of a popup, as "x, y", or "" when it did not.
    std::string WhereShown(std::string_view text) {
        const std::vector<engine::Sprite> drawn = Drawn(text);
        return drawn.empty() ? "" : Where(drawn.front().position);
    }
    // The texts of popups that the last frame shows.
    std::set<std::string> ShownTexts() {
        std::set<std::string> shown;
        for (const TextRecord& slot : battle().PopupString) {
            if (!slot.text.empty() && !Drawn(slot.text).empty()) shown.insert(slot.text);
        }
        return shown;
    }
    static std::string Where(engine::Point point) {
        return std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y));
    }

    // How often the host's method has been called since the last count.
    std::ptrdiff_t Calls(std::string_view method) { return std::ssize(CallsOf(method)); }

    // Drags the open list to its end.
    MenuRow& LastRow() {
        for (int pull = 0; pull < 5; ++pull) {
            const engine::Point end = battle().at.Bottom(0, -900);
            Drag(battle().at.Bottom(0, -200), end);
            game->Touch(engine::TouchEvent::Ended, end);
            Frames(30);
        }
        return battle().menuRows.back();
    }

    // No popup is left, there is an enemy, and the player's taps reach it.
    void ExpectBattleGoesOn() {
        ASSERT_TRUE(
            RunUntil([this] { return battle().gameStatus == GameStatus::Battle && data().curHP > 0; }, 30));
        EXPECT_EQ(Open(), PopupId::None);
        const int taps = data().achieveData[AchieveHqAttack].progress;
        TapField();
        EXPECT_EQ(data().achieveData[AchieveHqAttack].progress, taps + 1);
    }
};
