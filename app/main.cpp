#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app.h"

namespace {

void onSignal(int) { hexring::App::RequestStop(); }

}  // namespace

int main(int argc, char** argv) {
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
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    return hexring::App::Run(*options);
}
