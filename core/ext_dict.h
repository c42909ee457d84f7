#pragma once

namespace kelvaro {

// Merges of one dictionary into another; any map with try_emplace and insert_or_assign.
class ExtDict {
public:
    // Adds the entries of `second` whose keys `first` lacks, in `second`'s order.
    template <class Map, class Source>
    static Map& MergeNew(Map& first, const Source& second) {
        for (const auto& [key, value] : second) first.try_emplace(key, value);
        return first;
    }

    // Adds or replaces every entry of `second`.
    template <class Map, class Source>
    static Map& MergeOverride(Map& first, const Source& second) {
        for (const auto& [key, value] : second) first.insert_or_assign(key, value);
        return first;
    }
};

}  // namespace kelvaro
