#pragma once

#include <string_view>

namespace kelvaro {

// View ids of the per-view event facades; every caller in the game uses the client view.
struct ViewCore {
    static constexpr std::string_view ConstClient = "Client";
    static constexpr std::string_view ConstNotSet = "NotSet";
};

}  // namespace kelvaro
