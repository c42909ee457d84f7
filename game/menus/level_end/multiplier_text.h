#pragma once

#include <string>

namespace hexring {

// A multiplier as players read it: the shortest digits that read back as it ("2", "1.5").
std::string MultiplierNumber(float value);
// The same with its "x" ("2x").
std::string MultiplierText(float value);

}  // namespace hexring
