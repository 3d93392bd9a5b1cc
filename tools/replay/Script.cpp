/*
 * Reads a script line by line and runs each command before reading the next, so what came before a
 * bad line has already taken effect. Line splits the words and checks numbers, CommandOf matches
 * them to a row of the table, and that row's function acts on the game through a Context.
 */
#include "replay/Script.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <sstream>

#include "replay/Reports.h"

namespace headless {
namespace {

using engine::TouchEvent;

// A thousand years, which keeps the clock far from overflowing.
constexpr std::int64_t kLongestSleepMs = 31'557'600'000'000;
constexpr float kFarthestPixel = 1e6F;

// A line, split at its blanks.
class Line {
public:
    Line(int lineNumber, const std::string& text) : number(lineNumber) {
        // Without a '#', find gives npos and the whole line is kept. A '#' inside a word cuts it
        // too, so no argument can contain one.
        std::istringstream stream(text.substr(0, text.find('#')));
        words.assign(std::istream_iterator<std::string>(stream), {});
    }

    [[noreturn]] void Refuse(const std::string& reason) const {
        throw ScriptError("line " + std::to_string(number) + ": " + reason);
    }

    template <typename T>
    T Number(int index, T lowest = std::numeric_limits<T>::lowest(),
             T highest = std::numeric_limits<T>::max()) const {
        const std::string& word = words[index];
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The number must fill the word: for "12x", `end` stops at the 'x'. The range test is
        // negated so that NaN, which fails both comparisons, is refused.
        if (error != std::errc{} || *end != '\0' || !(value >= lowest && value <= highest)) {
            Refuse(word + " is no number that " + words[0] + " takes");
        }
        return value;
    }

    engine::Point Point() const {
        return {Number(1, -kFarthestPixel, kFarthestPixel), Number(2, -kFarthestPixel, kFarthestPixel)};
    }

    std::vector<std::string> words;

private:
    int number;
};

struct Context {
    HeadlessGame& game;
    const Line& line;
    std::ostream& out;

    // Flushes with each report, so that a program reading through a pipe has the answer before the
    // next command runs.
    void Print(const std::string& report) const { out << report << std::endl; }
};

struct Command {
    std::string_view usage;  // The name, and a word for each argument.
    void (*run)(Context);

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

void Answer(Context c) {
    const bool giveBack = c.line.words[2] == "-";
    c.game.Answer(c.line.words[1], giveBack ? std::nullopt : std::optional(c.line.Number<std::int32_t>(2)));
}

// The blanks in a usage text must match the words its function reads. The type of the bounds picks
// the type parsed: the int 0 for frames refuses both -1 and 1.5.
constexpr Command kCommands[] = {
    {"frames N", [](Context c) { c.game.Frames(c.line.Number(1, 0)); }},
    {"sleep MS", [](Context c) { c.game.Sleep(c.line.Number(1, -kLongestSleepMs, kLongestSleepMs)); }},
    {"down X Y", [](Context c) { c.game.Touch(TouchEvent::Began, c.line.Point()); }},
    {"move X Y", [](Context c) { c.game.Touch(TouchEvent::Moved, c.line.Point()); }},
    {"up X Y", [](Context c) { c.game.Touch(TouchEvent::Ended, c.line.Point()); }},
    {"cancel", [](Context c) { c.game.Touch(TouchEvent::Cancelled, {}); }},
    {"tap X Y", [](Context c) { c.game.Tap(c.line.Point()); }},
    {"back", [](Context c) { c.game.Back(); }},
    {"answer METHOD N|-", Answer},
    {"shot FILE.png", [](Context c) { c.game.Shot(c.line.words[1]); }},
    {"state", [](Context c) { c.Print(StateReport(c.game)); }},
    {"sprites", [](Context c) { c.Print(SpritesReport(c.game.LastFrame().sprites)); }},
    {"calls", [](Context c) { c.Print(CallsReport(c.game.TakeCalls())); }},
};

const Command& CommandOf(const Line& line) {
    const auto* command = std::ranges::find(kCommands, line.words[0], &Command::Name);
    if (command == std::end(kCommands)) line.Refuse("there is no command " + line.words[0]);
    // "tap X Y" has two blanks, so the line needs three words. This is what lets the commands
    // index `words` without a check of their own.
    if (std::ssize(line.words) != 1 + std::ranges::count(command->usage, ' ')) {
        line.Refuse("expected " + std::string(command->usage));
    }
    return *command;
}

}  // namespace

void RunScript(HeadlessGame& game, std::istream& script, std::ostream& out) {
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        const Line line(number, text);
        if (!line.words.empty()) CommandOf(line).run({game, line, out});
    }
}

}  // namespace headless
