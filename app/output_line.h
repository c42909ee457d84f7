#pragma once

#include <cstdio>
#include <string>

namespace hexring {

// One line of what a run reports on a stream: the printed configuration, the bot's levels.
class OutputLine {
public:
    // Writes `text` and a line break and flushes; false, with the reason, when the stream did not
    // take it all (a full disk, a closed pipe).
    static bool Write(std::FILE* out, const std::string& text, std::string& error);
};

}  // namespace hexring
