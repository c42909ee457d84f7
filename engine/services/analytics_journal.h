#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/data/json_value.h"

namespace engine {

// The publisher SDK's analytics, as a local stand-in: every event, level record, transaction and
// privacy-view request is one JSON object on its own line of analytics.jsonl in the data folder,
// flushed as it is written. Tests read the same records from memory.
class AnalyticsJournal {
public:
    static constexpr const char* fileName = "analytics.jsonl";

    struct Param {
        std::string name;
        std::variant<std::string, int, double> value;
    };

    AnalyticsJournal() = default;
    ~AnalyticsJournal();
    AnalyticsJournal(const AnalyticsJournal&) = delete;
    AnalyticsJournal& operator=(const AnalyticsJournal&) = delete;

    // Appends to `folder`/analytics.jsonl from now on; an empty folder keeps records in memory only.
    void open(const std::filesystem::path& folder);

    // Events and transactions carry the level shown to the player.
    void customEvent(std::string_view name, int level, const std::vector<Param>& params);
    void levelStarted(int level, const std::vector<Param>& params = {});
    void levelCompleted(int level, const std::vector<Param>& params = {});
    void transaction(std::string_view type, int level, std::int64_t amount, std::int64_t finalAmount,
                     std::string_view source);
    void privacyView();
    // The attribution SDK's revenue event: what a purchase earned, in its ISO currency.
    void revenue(std::string_view token, double amount, std::string_view currency);

    const std::vector<Json>& records() const { return _records; }
    // Records of one kind ("event", "level_started", "level_completed", "transaction", "privacy_view",
    // "revenue").
    std::vector<Json> recordsOf(std::string_view kind) const;
    void clearMemory() { _records.clear(); }

private:
    void append(Json record);
    static Json paramsJson(const std::vector<Param>& params);

    std::filesystem::path _path;
    std::FILE* _file = nullptr;
    std::vector<Json> _records;
    bool _failed = false;
};

}  // namespace engine
