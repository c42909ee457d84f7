#pragma once

#include <string>
#include <vector>

namespace hexring {

// The levels the game scene's level manager lists, for the content checks.
class ShippedLevels {
public:
    ShippedLevels() = delete;

    // Their resource paths in catalogue order; empty when the game scene or its manager is missing.
    static std::vector<std::string> Paths();
};

}  // namespace hexring
