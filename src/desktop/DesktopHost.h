#pragma once

#include <optional>
#include <vector>

#include "desktop/Card.h"
#include "desktop/CardTexts.h"
#include "desktop/GameServices.h"
#include "desktop/TextRasteriser.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "host/AdVideoManager.h"

namespace desktop {

// Stands in for the phone's Java activity, in process and without a network.
class DesktopHost : public engine::JavaBridge {
public:
    struct Settings {
        engine::Size windowSize{1080, 1920};
        engine::Language language = engine::Language::English;
        // Without, a text image is only a header with the right size: enough where nothing is drawn.
        bool paintTexts = true;
    };

    DesktopHost(engine::Files& gameFiles, const engine::Clock& wallClock, TextRasteriser& textRasteriser,
                Settings chosen);

    engine::JavaResult CallStatic(std::string_view className, std::string_view method,
                                  std::string_view signature, const engine::JavaArgument& argument) override;

    // Once a frame, before the game's own tick.
    void Tick();

    // The shell offers every event here first; true means that a card took it, and the game must not see it.
    bool TakeTouch(engine::TouchEvent event, engine::Point point);
    bool TakeBackKey();

    // Tells a player who never sees the program's stderr that the progress could not be saved there.
    void ShowFailedSave(std::string_view path);
    // And that the progress could not be read, so that a new game began.
    void ShowSetAsideProgress(std::string_view path);

    bool ShowsCard() const { return card.has_value(); }
    // To be drawn over the game's frame.
    std::vector<engine::Sprite> CardSprites(engine::Display& display);

private:
    struct Method;
    enum class TouchOwner : std::uint8_t { Nobody, Game, Card, CardButton };

    struct TextImage {
        engine::Bytes file;
        int width = 0;
        int height = 0;
    };

    static std::span<const Method> Methods();

    void RenderText(std::string_view text);
    void ShowCard(const CardContent& content);
    void CloseCard();
    void ShowLeaderboard(int board);
    void ShowAchievements();
    void ShowLink(Link link);
    void PlayVideo();
    void RunVideo();

    engine::Files& files;
    const engine::Clock& clock;
    TextRasteriser& rasteriser;
    Settings settings;

    TextImageStyle style;
    TextImage image;
    GameServices services;

    std::optional<Card> card;
    TouchOwner touchOwner = TouchOwner::Nobody;

    std::optional<std::int64_t> videoStartMs;
    int videoSecondsLeft = 0;
    VideoViewStatus videoOutcome = VideoViewStatus::Showing;
};

}  // namespace desktop
