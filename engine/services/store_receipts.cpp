/*
 * Holds the receipts as one JSON document in memory and writes the whole of it back after a
 * change. open comes first, as it sets the path and loads the document; with no path, save does
 * nothing. Entries that are not text stay in the document, while idsOf and contains pass over
 * them. Once _writable is false, changes last for this run alone.
 */
#include "engine/services/store_receipts.h"

#include "engine/data/file_system.h"
#include "engine/data/json_reader.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr const char* listNames[] = {"owned", "pending"};

// Why the document is not a receipts file; empty when it is one.
std::string damage(const Json& document) {
    // Both lists may be missing, so an empty object is a good receipts file; a list that is
    // present must be an array, because the methods below iterate over it and append to it.
    if (!document.is_object()) return "it is not a JSON object";
    for (const char* name : listNames) {
        auto it = document.find(name);
        if (it != document.end() && !it->is_array()) return std::string("its \"") + name + "\" is not an array";
    }
    return {};
}

}  // namespace

void StoreReceipts::open(const std::filesystem::path& folder) {
    _document = Json::object();
    _writable = true;
    _path = folder.empty() ? std::filesystem::path() : folder / fileName;
    if (_path.empty()) return;
    const auto read = FileSystem::read(_path);
    // No file yet is the normal first run: the document stays empty and the first save creates it.
    if (read.absent()) return;
    if (read.unreadable()) {
        // Writing would replace receipts that may still be good: purchases go on in memory only.
        Log::error("Cannot read the store receipts " + _path.string() + ": " + read.error +
                   "; they are left as they are and nothing is written to them");
        _writable = false;
        return;
    }
    std::string why;
    try {
        _document = JsonReader::parse(read.text);
        why = damage(_document);
    } catch (const std::exception& error) {
        why = std::string("it is not JSON (") + error.what() + ")";
    }
    if (why.empty()) {
        for (const char* name : listNames) {
            for (const Json& entry : _document.value(name, Json::array())) {
                if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
                    Log::error("The store receipts list " + entry.dump() + " under \"" + name + "\": ignored");
                }
            }
        }
        return;
    }
    // The text may have parsed and still have the wrong shape, so the document is emptied again
    // before anything uses it.
    _document = Json::object();
    const auto aside = FileSystem::keepAside(_path);
    if (aside) {
        Log::error("The store receipts " + _path.string() + " are damaged (" + why + "); kept as " + aside->string());
    } else {
        Log::error("The store receipts " + _path.string() + " are damaged (" + why +
                   ") and cannot be moved aside; nothing is written to them");
        // The damaged file is still in place, and the next save would replace it.
        _writable = false;
    }
}

std::vector<std::string> StoreReceipts::idsOf(const char* list) const {
    std::vector<std::string> out;
    auto it = _document.find(list);
    if (it == _document.end()) return out;
    for (const Json& entry : *it) {
        if (entry.is_string() && !entry.get_ref<const std::string&>().empty()) out.push_back(entry.get<std::string>());
    }
    return out;
}

bool StoreReceipts::contains(const char* list, std::string_view id) const {
    auto it = _document.find(list);
    if (it == _document.end()) return false;
    for (const Json& entry : *it) {
        if (entry.is_string() && entry.get_ref<const std::string&>() == id) return true;
    }
    return false;
}

void StoreReceipts::addOwned(const std::string& id) {
    // Owning is a yes or no matter, so a repeat adds nothing and causes no write. This lets a
    // replay call it again for a product already listed.
    if (contains("owned", id)) return;
    // Indexing a missing list creates a null member, which push_back turns into an array.
    _document["owned"].push_back(id);
    save();
}

void StoreReceipts::addPending(const std::string& id) {
    // Repeats are kept on purpose, unlike in addOwned: two unanswered purchases of "coins_1" make
    // two entries, and each needs its own confirmation.
    _document["pending"].push_back(id);
    save();
}

void StoreReceipts::removePending(std::string_view id) {
    auto it = _document.find("pending");
    if (it == _document.end()) return;
    // One confirmation settles one purchase: a product bought twice unanswered stays once.
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
        if (entry->is_string() && entry->get_ref<const std::string&>() == id) {
            // Erasing invalidates the loop's iterators, so the method must return here rather than
            // go on.
            it->erase(entry);
            save();
            return;
        }
    }
}

void StoreReceipts::save() {
    if (_path.empty()) return;
    if (!_writable) {
        Log::error("The store receipts " + _path.string() + " are not written: this change lives in memory only");
        return;
    }
    std::string error;
    // A failed write is logged and the change stays in memory; the next change writes the full
    // document and so includes it.
    if (!FileSystem::writeFileAtomic(_path, _document.dump(2) + "\n", &error)) {
        Log::error("Cannot write the store receipts: " + error);
    }
}

}  // namespace engine
