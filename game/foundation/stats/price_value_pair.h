#pragma once

#include <cstdint>
#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// One upgrade level: the coins it costs and the value it is worth.
class PriceValuePair {
public:
    int index = 0;  // hidden in the editor; nothing reads it
    std::int64_t price = 0;
    float value = 0.0f;

    PriceValuePair() = default;
    PriceValuePair(std::int64_t price, float value) : price(price), value(value) {}

    static constexpr auto fields() {
        return std::make_tuple(engine::field("index", &PriceValuePair::index),
                               engine::field("price", &PriceValuePair::price),
                               engine::field("value", &PriceValuePair::value));
    }
    bool operator==(const PriceValuePair&) const = default;
};

}  // namespace hexring
