#pragma once

#include <string_view>
#include <variant>

namespace hexring {

// One saved preference: its key, and the default every read of it passes, whose alternative is
// the type the key is stored as (money is a string, flags are integers 1/0).
struct PrefKeyEntry {
    using Value = std::variant<int, float, std::string_view>;

    std::string_view key;
    Value defaultValue;
    // The reader takes the default from its own configuration (a gate's maximum, the glove
    // interval); `defaultValue` then only tells the stored type.
    bool configuredDefault = false;
    // `key` is the fixed start of keys completed with an id.
    bool prefix = false;
};

}  // namespace hexring
