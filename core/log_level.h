#pragma once

namespace kelvaro {

// The log level of the studio settings.
enum class LogLevel { DEBUG = 0, WARNING = 1, ERROR = 2, FATAL = 3 };

}  // namespace kelvaro
