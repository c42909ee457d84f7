/*
 * Reads the price regardless of locale: "0.90" gives 0.9, but "0.90x" leaves text over and gives
 * 0.
 */
#include "engine/services/store_product.h"

#include <charconv>

namespace engine {

double StoreProduct::priceValue() const {
    double value = 0.0;
    const char* end = price.data() + price.size();
    const auto [ptr, ec] = std::from_chars(price.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0.0;
}

}  // namespace engine
