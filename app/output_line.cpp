/*
 * Puts one line on a stream and tells the caller at once whether it got through.
 */
#include "app/output_line.h"

#include <cerrno>
#include <cstring>

namespace hexring {

bool OutputLine::Write(std::FILE* out, const std::string& text, std::string& error) {
    // Cleared first, so a value left by an earlier call is not reported as the reason for this
    // failure.
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fputc('\n', out) != EOF &&
                         std::fflush(out) == 0 && !std::ferror(out);
    if (!written) error = errno ? std::strerror(errno) : "the stream failed";
    return written;
}

}  // namespace hexring
