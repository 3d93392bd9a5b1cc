#pragma once

#include <string>
#include <vector>

#include "desktop/TextRasteriser.h"
#include "engine/Platform.h"

namespace desktop {

// What a card says, from top to bottom. Whatever is empty takes no room.
struct CardContent {
    struct Row {
        std::string label;
        std::string value;
    };

    std::string title{};
    std::string message{};
    std::string figure{};  // One large number.
    std::vector<Row> rows{};
    std::string footnote{};
    std::string button{};
};

// What the desktop shows where a phone would open a screen of its own: a plate over the dimmed game.
class Card {
public:
    Card(const CardContent& content, TextRasteriser& textRasteriser, engine::Size windowSize);

    bool ButtonContains(engine::Point point) const;
    // The card is painted the first time that it is asked for, and must stay with that display.
    std::vector<engine::Sprite> Sprites(engine::Display& display, bool buttonHeld);

private:
    // In the plate's own pixels.
    struct PlacedText {
        TextLayout layout;
        int left = 0;
        int top = 0;
    };

    void AddParagraph(std::string_view text, const TextImageStyle& style);
    std::string Fitting(std::string_view text, const TextImageStyle& style, int room);
    void AddRow(const CardContent::Row& row);
    void Place(TextLayout layout, int middle);

    Bitmap PaintPlate() const;
    Bitmap PaintButton() const;
    engine::Sprite SpriteAt(engine::TexturePtr texture, int middle) const;

    TextRasteriser& rasteriser;
    engine::Size window;
    float scale;

    int height = 0;
    std::vector<PlacedText> texts;
    std::vector<int> rowTops;
    TextLayout buttonCaption;
    std::optional<int> buttonMiddle;

    engine::TexturePtr shade;
    engine::TexturePtr plate;
    engine::TexturePtr button;
};

}  // namespace desktop
