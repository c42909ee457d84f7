/*
 * Passes messages through one write(), which prints those of a high enough level to stderr and
 * appends each to an in-memory tail that entries() and count() read back. The level setting and
 * the tail share one state behind one mutex. Readers get copies, so nothing points into the tail
 * once the lock is released.
 */
#include "engine/log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<LogEntry> tail;
    LogLevel stderrLevel = LogLevel::Warning;
};

// Built on the first call, so code that logs while other statics are still being set up finds it
// ready.
LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }
void Log::exception(std::string_view text) { write(LogLevel::Exception, text); }
void Log::exception(const std::exception_ptr& failure) { write(LogLevel::Exception, describe(failure)); }

// One lock spans both outputs, so lines from several threads keep the same order on stderr and in
// the tail.
void Log::write(LogLevel level, std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (level >= s.stderrLevel) {
        // A string_view need not end in a null, so its length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
    }
    // When full, the oldest entry makes room for the new one.
    if (s.tail.size() == memoryCapacity) s.tail.pop_front();
    s.tail.push_back({level, std::string(text)});
}

void Log::setStderrLevel(LogLevel level) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

LogLevel Log::stderrLevel() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.stderrLevel;
}

// Leaves `out` untouched for an unknown name, and "exception" counts as unknown here.
bool Log::parseLevel(std::string_view name, LogLevel& out) {
    if (name == "info") out = LogLevel::Info;
    else if (name == "warning") out = LogLevel::Warning;
    else if (name == "error") out = LogLevel::Error;
    else return false;
    return true;
}

const char* Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

std::vector<LogEntry> Log::entries() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return {s.tail.begin(), s.tail.end()};
}

std::size_t Log::count(LogLevel level, std::string_view containing) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::size_t n = 0;
    for (const auto& e : s.tail) {
        if (e.level == level && e.text.find(containing) != std::string::npos) ++n;
    }
    return n;
}

void Log::clear() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.tail.clear();
}

std::string Log::describe(const std::exception_ptr& failure) {
    if (!failure) return "(no failure)";
    try {
        // Rethrowing lets the handlers below sort the failure by type.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace engine
