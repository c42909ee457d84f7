#pragma once

#include <string>

namespace hexring {

// The red refusal notice the wallets and the upgrades float in the middle of the screen.
class CentreNotice {
public:
    CentreNotice() = delete;

    static constexpr float FontSize = 64.0f;

    static void Show(const std::string& text, float fontSize = FontSize);
};

}  // namespace hexring
