#include "game/monetisation/purchases/decimal.h"

#include <cctype>
#include <cmath>

namespace hexring {
namespace {

// 18 digits always fit a signed 64-bit integer.
constexpr std::size_t maxDigits = 18;

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    // Without a point `point` is npos, and substr then takes the whole text.
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() || (point != std::string_view::npos && fraction.empty())) return std::nullopt;
    // Leading zeros count towards the limit too. Checking before the loop keeps the multiplication
    // below from overflowing.
    if (whole.size() + fraction.size() > maxDigits) return std::nullopt;
    Decimal out;
    // Both parts feed one number: "-12.50" gives 12, then 1250, with scale 2 and the sign applied
    // last.
    for (std::string_view part : {whole, fraction}) {
        for (char c : part) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            out.unscaled = out.unscaled * 10 + (c - '0');
        }
    }
    out.scale = static_cast<int>(fraction.size());
    if (negative) out.unscaled = -out.unscaled;
    return out;
}

std::string Decimal::ToString() const {
    const bool negative = unscaled < 0;
    // The magnitude as unsigned, so the lowest 64-bit value prints too.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(unscaled) : static_cast<std::uint64_t>(unscaled);
    std::string digits = std::to_string(magnitude);
    const std::size_t places = scale > 0 ? static_cast<std::size_t>(scale) : 0;
    // Pads so that a digit stands before the point: 2 at scale 2 becomes "002", then "0.02".
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    if (places > 0) digits.insert(digits.size() - places, ".");
    return negative ? "-" + digits : digits;
}

double Decimal::ToDouble() const { return static_cast<double>(unscaled) / std::pow(10.0, scale); }

}  // namespace hexring
