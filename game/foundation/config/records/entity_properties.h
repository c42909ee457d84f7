#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// The blocks of one level-end row.
struct EntityProperties {
    int index = 0;   // not read
    int health = 0;  // hits a block takes
    int prize = 0;   // coins a block pays

    bool operator==(const EntityProperties&) const = default;
    static constexpr auto fields() {
        using S = EntityProperties;
        return std::make_tuple(engine::field("index", &S::index), engine::field("health", &S::health),
                               engine::field("prize", &S::prize));
    }
};

}  // namespace hexring
