// The reader of the data tables. It knows nothing of XML but double quotes: it walks from one piece of text
// between quotes to the next, and when a piece contains a key, the piece after it is that key's value.
#pragma once

#include <string_view>

// What to do with the value of one key.
template <typename Action>
struct On {
    std::string_view key;
    Action action;
};

template <typename Action>
On(std::string_view, Action) -> On<Action>;

inline constexpr auto kSkipValue = [](std::string_view) {};

// Cuts the next token off the text: leading delimiters are skipped, and the one that ends the token is
// dropped. Empty when the text is used up.
std::string_view CutToken(std::string_view& text, char delimiter);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The number that a text starts with; 0 when there is none or it is out of range.
int ToInt(std::string_view text);
float ToFloat(std::string_view text);
double ToDouble(std::string_view text);

class QuoteScanner {
public:
    // Whatever stands before the first quote is never examined.
    explicit QuoteScanner(std::string_view text) : rest(text) { Next(); }

    // Moves on to the next piece; false at the end of the text.
    bool Next() {
        piece = CutToken(rest, '"');
        return !piece.empty();
    }

    // Tries the keys in order. The first that occurs in the current piece consumes the next as its value.
    template <typename... Actions>
    bool Take(const On<Actions>&... rules) {
        return (TakeOne(rules) || ...);
    }

private:
    template <typename Action>
    bool TakeOne(const On<Action>& rule) {
        if (!Contains(piece, rule.key) || !Next()) return false;
        rule.action(piece);
        return true;
    }

    std::string_view rest;
    std::string_view piece;
};
