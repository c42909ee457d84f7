#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hexring {

// A store price: whole units at a number of decimal places, so 0.02 stays "0.02" and sums of
// prices never pick up binary fractions.
struct Decimal {
    std::int64_t unscaled = 0;
    int scale = 0;

    // Plain decimal text: an optional minus, digits, an optional "." with digits (at most 18 in
    // all). Anything else, exponents and thousands separators included, is none.
    static std::optional<Decimal> Parse(std::string_view text);

    // The value with exactly `scale` decimal places, "." as separator.
    std::string ToString() const;
    double ToDouble() const;

    bool operator==(const Decimal&) const = default;
};

}  // namespace hexring
