#pragma once

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"

namespace hexring {

// The spell ring as a scene document holds it: a part that turns and one holder per loadout order.
class SpellRingCheck {
public:
    SpellRingCheck() = delete;

    static void Check(const engine::Json& scene, int orderCount, ContentValidator::Report& report);
};

}  // namespace hexring
