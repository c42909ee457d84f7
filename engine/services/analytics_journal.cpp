/*
 * Each reporting call builds one JSON record with its kind and fields and passes it to append,
 * which adds the frame and time, writes a line if there is a file and keeps the record in memory.
 * Memory therefore fills even when writing fails. Calling open only picks the path; the next
 * record creates the file.
 */
#include "engine/services/analytics_journal.h"

#include <cerrno>
#include <cstring>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

AnalyticsJournal::~AnalyticsJournal() {
    if (_file) std::fclose(_file);
}

// May be called again: the previous file is closed and an earlier failure forgotten, while the
// records in memory stay.
void AnalyticsJournal::open(const std::filesystem::path& folder) {
    if (_file) std::fclose(_file);
    _file = nullptr;
    _failed = false;
    _path = folder.empty() ? std::filesystem::path() : folder / fileName;
}

Json AnalyticsJournal::paramsJson(const std::vector<Param>& params) {
    Json out = Json::object();
    for (const auto& p : params) {
        // Visiting the variant keeps the value's own type, so the int 3 is written as 3 and the
        // string "3" in quotes. A repeated name keeps its last value.
        std::visit([&](const auto& v) { out[p.name] = v; }, p.value);
    }
    return out;
}

void AnalyticsJournal::append(Json record) {
    // With no current engine the record goes out without frame and time, so readers can't count on
    // those fields.
    if (auto* e = Engine::tryCurrent()) {
        record["frame"] = e->clock().frameCount();
        record["time"] = e->clock().unscaledTime();
    }
    // The file is made with its first record, so a run that reports nothing leaves nothing.
    if (!_file && !_path.empty() && !_failed) {
        _file = std::fopen(_path.c_str(), "a");
        if (!_file) {
            Log::error("Cannot open the analytics journal " + _path.string() + ": " + std::strerror(errno));
            // Stops later records from retrying and logging again until open is called.
            _failed = true;
        }
    }
    if (_file) {
        const std::string line = record.dump() + "\n";
        if (std::fputs(line.c_str(), _file) < 0 || std::fflush(_file) != 0) {
            // The file stays open after a failed write and later records still try it; here the
            // flag only limits the logging to one error.
            if (!_failed) Log::error("Cannot write the analytics journal");
            _failed = true;
        }
    }
    // Comes last because the move empties the record that dump needs above.
    _records.push_back(std::move(record));
}

void AnalyticsJournal::customEvent(std::string_view name, int level, const std::vector<Param>& params) {
    append({{"kind", "event"}, {"name", name}, {"level", level}, {"params", paramsJson(params)}});
}

void AnalyticsJournal::levelStarted(int level, const std::vector<Param>& params) {
    append({{"kind", "level_started"}, {"level", level}, {"params", paramsJson(params)}});
}

void AnalyticsJournal::levelCompleted(int level, const std::vector<Param>& params) {
    append({{"kind", "level_completed"}, {"level", level}, {"params", paramsJson(params)}});
}

void AnalyticsJournal::transaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalAmount,
                                   std::string_view source) {
    append({{"kind", "transaction"},
            {"type", type},
            {"level", level},
            {"amount", amount},
            {"final_amount", finalAmount},
            {"source", source}});
}

void AnalyticsJournal::revenue(std::string_view token, double amount, std::string_view currency) {
    append({{"kind", "revenue"}, {"token", token}, {"amount", amount}, {"currency", currency}});
}

void AnalyticsJournal::privacyView() { append({{"kind", "privacy_view"}}); }

std::vector<Json> AnalyticsJournal::recordsOf(std::string_view kind) const {
    std::vector<Json> out;
    for (const auto& r : _records) {
        if (r.value("kind", "") == kind) out.push_back(r);
    }
    return out;
}

}  // namespace engine
