// Every text of both languages, set in the game's own fonts, against the room that assets/texts/limits.tsv
// gives it.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/TextRasteriser.h"
#include "rig/BattleRig.h"

namespace {

struct Room {
    int first = 0;
    int last = 0;
    int size = 0;
    int width = 0;
    int lines = 0;
};

// The rows that give a font size, a width and a number of lines.
std::vector<Room> Rooms() {
    std::ifstream table(TANK_ASSETS_DIR "/texts/limits.tsv");
    std::vector<Room> rooms;
    std::string row;
    while (std::getline(table, row)) {
        std::vector<std::string> cells;
        std::stringstream cutter(row);
        for (std::string cell; std::getline(cutter, cell, '\t');)
            cells.push_back(cell);
        if (row.starts_with('#') || row.starts_with("entries") || cells.size() < 4 || cells[3].empty())
            continue;
        const std::size_t dash = cells[0].find('-');
        const int first = std::stoi(cells[0]);
        const int last = dash == std::string::npos ? first : std::stoi(cells[0].substr(dash + 1));
        rooms.push_back({first, last, std::stoi(cells[1]), std::stoi(cells[2]), std::stoi(cells[3])});
    }
    return rooms;
}

// The text with its placeholders filled as wide as the game is likely to fill them.
std::string Filled(std::string text) {
    text = std::regex_replace(text, std::regex("%%"), "\x01");
    text = std::regex_replace(text, std::regex(R"(%(\.\d)?f)"), "888.88");
    text = std::regex_replace(text, std::regex("%d"), "88888");
    text = std::regex_replace(text, std::regex("%s"), "888.88a");
    return std::regex_replace(text, std::regex("\x01"), "%");
}

struct TextRoomTest : testing::Test, BattleRig {};

TEST_F(TextRoomTest, EveryTextFitsItsRoomInBothLanguages) {
    const std::vector<Room> rooms = Rooms();
    ASSERT_GT(rooms.size(), 100U);
    desktop::TextRasteriser rasteriser(files);
    for (const engine::Language language : {engine::Language::English, engine::Language::Korean}) {
        options.language = language;
        StartNewGame();
        for (const Room& room : rooms) {
            for (int entry = room.first; entry <= room.last; ++entry) {
                const std::string text = Filled(std::string(battle().layer->getString(entry)));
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
