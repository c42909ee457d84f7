#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app.h"

namespace {

void onSignal(int) { hexring::App::RequestStop(); }

// A stop asked for at any moment of the start ends the run after its current frame. The handlers
// go in before the layers' own start-up objects are built (which takes a while under the
// sanitizers), and a stop that came while they were blocked is taken now.
void handleStopSignals() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_UNBLOCK, &stops, nullptr);
}

__attribute__((constructor(101))) void handleStopSignalsFirst() { handleStopSignals(); }

}  // namespace

int main(int argc, char** argv) {
    handleStopSignals();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = hexring::AppOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(hexring::AppOptions::Usage().c_str(), stdout);
        return 0;
    }
    return hexring::App::Run(*options);
}
