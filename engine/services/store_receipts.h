#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_value.h"

namespace engine {

// The local store's receipts, receipts.json in the data folder:
//   {"owned": ["no_ads"], "pending": ["coins_1"]}
// "owned" holds the non-consumables bought; "pending" the purchases the store took but never
// answered, until the game confirms them. Written atomically at every change. A damaged file is
// logged and kept aside; one that cannot be read is logged and never written over. Entries that
// are not product ids are logged and kept as they are.
class StoreReceipts {
public:
    static constexpr const char* fileName = "receipts.json";

    // An empty folder keeps the receipts in memory only.
    void open(const std::filesystem::path& folder);

    std::vector<std::string> owned() const { return idsOf("owned"); }
    std::vector<std::string> pending() const { return idsOf("pending"); }
    bool isOwned(std::string_view id) const { return contains("owned", id); }

    void addOwned(const std::string& id);
    void addPending(const std::string& id);
    void removePending(std::string_view id);

private:
    std::vector<std::string> idsOf(const char* list) const;
    bool contains(const char* list, std::string_view id) const;
    void save();

    std::filesystem::path _path;
    Json _document = Json::object();
    bool _writable = true;
};

}  // namespace engine
