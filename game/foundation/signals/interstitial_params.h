#pragma once

#include <functional>
#include <string>
#include <utility>

namespace hexring {

// A request for an interstitial ad; OnClosed, when set, runs once it closes.
class InterstitialParams {
public:
    InterstitialParams(std::string name, std::function<void()> onClosed)
        : Name(std::move(name)), OnClosed(std::move(onClosed)) {}

    std::string Name;
    std::function<void()> OnClosed;
};

}  // namespace hexring
