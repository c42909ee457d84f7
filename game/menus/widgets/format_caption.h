#pragma once

#include <string>
#include <string_view>

namespace hexring {

// A caption with its "{0}" filled in, as the menus' texts are written.
std::string FormatCaption(std::string_view format, int value);

}  // namespace hexring
