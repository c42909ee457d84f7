/*
 * Turns a JSON price list into a map from product id to price texts. load reads and parses the
 * file, then passes the document to read, which checks the entries one by one and keeps the good
 * ones. Both begin by emptying the map, so a failure leaves nothing of an earlier catalogue
 * behind. Prices stay text here; only their form is checked.
 */
#include "engine/services/store_catalogue.h"

#include <cctype>

#include "engine/data/file_system.h"
#include "engine/data/json_reader.h"
#include "engine/log.h"

namespace engine {
namespace {

// Gives a pointer into the entry, or null when the member is missing or is not a string; it lasts
// as long as the document does.
const std::string* stringMember(const Json& entry, const char* name) {
    auto it = entry.find(name);
    return it != entry.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

bool isIsoCode(std::string_view code) {
    if (code.size() != 3) return false;
    for (char c : code) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

}  // namespace

// Needs a digit on both sides of a point. "0.99" passes: one digit, the point, then two digits.
// ".99" stops at the digit count, "1." has nothing after the point, and "-1" or "1,99" meet a
// character that is not accepted.
bool StoreCatalogue::isDecimalText(std::string_view text) {
    std::size_t digits = 0;
    std::size_t i = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) ++digits;
    if (digits == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != '.' || i + 1 == text.size()) return false;
    for (++i; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

bool StoreCatalogue::load(const std::filesystem::path& file) {
    _entries.clear();
    const auto read = FileSystem::read(file);
    if (read.absent()) {
        Log::error("The store catalogue " + file.string() + " is missing: nothing is sold");
        return false;
    }
    if (read.unreadable()) {
        Log::error("Cannot read the store catalogue " + file.string() + ": " + read.error + "; nothing is sold");
        return false;
    }
    Json document;
    try {
        document = JsonReader::parse(read.text);
    } catch (const std::exception& error) {
        Log::error("The store catalogue " + file.string() + " is not JSON (" + error.what() + "): nothing is sold");
        return false;
    }
    // The local result named read hides the method, hence the explicit this.
    return this->read(document, file.string());
}

bool StoreCatalogue::read(const Json& document, std::string_view origin) {
    _entries.clear();
    const auto products = document.is_object() ? document.find("products") : document.end();
    if (!document.is_object() || products == document.end() || !products->is_array()) {
        Log::error("The store catalogue " + std::string(origin) + " has no \"products\" array: nothing is sold");
        return false;
    }
    std::size_t index = 0;
    for (const Json& entry : *products) {
        // The index also counts entries that are left out, so the logged number is the zero-based
        // position in the array.
        const std::string where = std::string(origin) + " product " + std::to_string(index++);
        // An entry that is not an object gets a null id, and the other three lookups are then
        // skipped.
        const std::string* id = entry.is_object() ? stringMember(entry, "id") : nullptr;
        const std::string* priceText = id ? stringMember(entry, "priceText") : nullptr;
        const std::string* price = id ? stringMember(entry, "price") : nullptr;
        const std::string* isoCode = id ? stringMember(entry, "isoCode") : nullptr;
        if (!id || id->empty() || !priceText || !price || !isoCode) {
            Log::error("The store catalogue's " + where + " lacks an id, priceText, price or isoCode text: left out");
            continue;
        }
        if (!isDecimalText(*price) || !isIsoCode(*isoCode)) {
            Log::error("The store catalogue's " + where + " (" + *id + ") has the price \"" + *price +
                       "\" or currency \"" + *isoCode + "\": left out");
            continue;
        }
        if (!_entries.emplace(*id, Entry{*priceText, *price, *isoCode}).second) {
            Log::error("The store catalogue lists " + *id + " twice: the first stands");
        }
    }
    // True means the array was there, even if no entry in it was good enough to keep.
    return true;
}

// The pointer leads into the map and is good until the next load or read empties it.
const StoreCatalogue::Entry* StoreCatalogue::find(std::string_view id) const {
    auto it = _entries.find(id);
    return it == _entries.end() ? nullptr : &it->second;
}

}  // namespace engine
