#pragma once

#include <cstdlib>
#include <string>

namespace testing_support {

inline bool onPath(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Windows are tried on a virtual display, when one can be made here.
inline bool virtualDisplayAvailable() { return onPath("xvfb-run") && onPath("Xvfb"); }

// The start of a shell command that runs a program on a display of its own, drawn in software,
// with no sound device; `environment` ("NAME=value ...") goes to the program. The leak checker
// stays off for that process only (Mesa, X11 and SDL keep memory to the end that is not ours);
// every other check stays on.
inline std::string onVirtualDisplay(const std::string& environment = {}) {
    const char* inherited = std::getenv("ASAN_OPTIONS");
    const std::string asan = std::string(inherited && *inherited ? inherited + std::string(":") : "") + "detect_leaks=0";
    return "xvfb-run -a -s '-screen 0 800x1100x24' env SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS='" + asan +
           "' " + (environment.empty() ? "" : environment + " ");
}

}  // namespace testing_support
