// Every text of both languages, set in the game's own fonts, against the room that assets/texts/limits.tsv
// gives it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/TextRasteriser.h"
#include "rig/BattleRig.h"

namespace {

// One row of the table: the entries from first to last, both included, share a font size, a width
// and a greatest number of lines.
struct Room {
    int first = 0;
    int last = 0;
    int size = 0;
    int width = 0;
    int lines = 0;
};

// The rows that give a font size, a width and a number of lines.
std::vector<Room> Rooms() {
    // If the table cannot be opened, no row is read and the list stays empty; the test notices by
    // asking for more than 100 rooms.
    std::ifstream table(TANK_ASSETS_DIR "/texts/limits.tsv");
    std::vector<Room> rooms;
    std::string row;
    while (std::getline(table, row)) {
        std::vector<std::string> cells;
        std::stringstream cutter(row);
        // An empty cell between two tabs is kept, so the later cells keep their places.
        for (std::string cell; std::getline(cutter, cell, '\t');)
            cells.push_back(cell);
        if (row.starts_with('#') || row.starts_with("entries") || cells.size() < 4 || cells[3].empty())
            continue;
        const std::size_t dash = cells[0].find('-');
        const int first = std::stoi(cells[0]);
        // "12-15" gives 12 and 15, since stoi stops at the dash; a lone "7" is both first and
        // last.
        const int last = dash == std::string::npos ? first : std::stoi(cells[0].substr(dash + 1));
        rooms.push_back({first, last, std::stoi(cells[1]), std::stoi(cells[2]), std::stoi(cells[3])});
    }
    return rooms;
}

// The text with its placeholders filled as wide as the game is likely to fill them.
std::string Filled(std::string_view text) {
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A percent sign at the very end has nothing after it to stand for and is kept.
        if (text[at] != '%' || at + 1 == text.size()) {
            filled += text[at];
            continue;
        }
        std::size_t end = at + 1;
        if (text.substr(end, 1) == "." && end + 2 < text.size()) end += 2;  // %.1f, %.2f
        switch (text[end]) {
            case '%': filled += '%'; break;
            case 'f': filled += "888.88"; break;
            case 'd': filled += "88888"; break;
            case 's': filled += "888.88a"; break;
            // An unknown letter leaves the percent sign as it is. The continue belongs to the for
            // loop, so the characters after the sign are then copied one by one.
            default: filled += text[at]; continue;
        }
        // Moves to the letter of the placeholder, and the loop steps past it: "%.1f" starting at 0
        // ends at 3, and reading goes on at 4.
        at = end;
    }
    return filled;
}

struct TextRoomTest : testing::Test, BattleRig {};

TEST_F(TextRoomTest, EveryTextFitsItsRoomInBothLanguages) {
    const std::vector<Room> rooms = Rooms();
    ASSERT_GT(rooms.size(), 100U);
    desktop::TextRasteriser rasteriser(files);
    for (const engine::Language language : {engine::Language::English, engine::Language::Korean}) {
        options.language = language;
        // The language is an option of the start, so each one needs a game of its own before its
        // texts can be read.
        StartNewGame();
        for (const Room& room : rooms) {
            for (int entry = room.first; entry <= room.last; ++entry) {
                const std::string text = Filled(battle().layer->getString(entry));
                const desktop::TextLayout set =
                    rasteriser.Arrange(text, {.size = room.size, .width = room.width});
                EXPECT_LE(static_cast<int>(set.lines.size()), room.lines) << entry << ": " << text;
                EXPECT_LE(set.width, room.width) << entry << ": " << text;
            }
        }
        game.reset();
    }
}

}  // namespace
