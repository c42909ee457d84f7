#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json_value.h"

namespace engine {

// The local store's price list, StoreCatalogue.json:
//   {"products": [{"id": "coins_1", "priceText": "$0.99", "price": "0.99", "isoCode": "USD"}]}
// A product missing from it is not sold. A bad entry is logged and left out; a bad file is
// logged and sells nothing.
class StoreCatalogue {
public:
    static constexpr const char* resourcePath = "Store/StoreCatalogue.json";

    struct Entry {
        std::string priceText;
        std::string price;
        std::string isoCode;
    };

    // False (logged) when the file cannot be read or is not a catalogue; it then sells nothing.
    bool load(const std::filesystem::path& file);
    bool read(const Json& document, std::string_view origin);

    const Entry* find(std::string_view id) const;
    std::size_t size() const { return _entries.size(); }

    // A decimal as prices are written: digits, optionally a point and more digits.
    static bool isDecimalText(std::string_view text);

private:
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace engine
