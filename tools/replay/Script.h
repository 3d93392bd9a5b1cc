#pragma once

#include <iosfwd>
#include <stdexcept>

#include "replay/HeadlessGame.h"

namespace headless {

// A line of a script that cannot be read. The message starts with the line's number.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs each line as soon as it has been read, and flushes what it prints, so that another program can
// play through a pair of pipes.
void RunScript(HeadlessGame& game, std::istream& script, std::ostream& out);

}  // namespace headless
