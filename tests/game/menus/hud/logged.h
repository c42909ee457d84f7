#pragma once

#include <string_view>

#include "engine/log.h"

namespace hud_testing {

// Whether an error or worse was logged whose text holds `part`.
inline bool loggedError(std::string_view part) {
    for (const auto& entry : engine::Log::entries()) {
        if (entry.level >= engine::LogLevel::Error && entry.text.find(part) != std::string_view::npos) return true;
    }
    return false;
}

inline bool loggedAnError() { return loggedError(""); }

}  // namespace hud_testing
