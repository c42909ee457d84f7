#pragma once

#include "app/app_options.h"

namespace hexring {

// Runs the game for one command line; returns the process exit status.
class App {
public:
    static constexpr double headlessStep = 1.0 / 60.0;

    static int Run(const AppOptions& options);
    // Asks a running game to end after the current frame (from a signal handler too).
    static void RequestStop();
};

}  // namespace hexring
