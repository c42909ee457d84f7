#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// Process-wide log. Lines at or above the stderr level go to stderr; every line also goes to a
// bounded in-memory tail so tests can assert on what was reported. Safe from any thread.
class Log {
public:
    static constexpr std::size_t memoryCapacity = 4096;

    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void exception(std::string_view text);
    static void exception(const std::exception_ptr& failure);
    static void write(LogLevel level, std::string_view text);

    static void setStderrLevel(LogLevel level);
    static LogLevel stderrLevel();
    static bool parseLevel(std::string_view name, LogLevel& out);
    static const char* levelName(LogLevel level);

    static std::vector<LogEntry> entries();
    // Entries of `level` whose text contains `containing` (all of that level when empty).
    static std::size_t count(LogLevel level, std::string_view containing = {});
    static void clear();

    // The message of a stored failure, for log lines and test assertions.
    static std::string describe(const std::exception_ptr& failure);
};

}  // namespace engine
