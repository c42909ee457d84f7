#pragma once

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"

namespace hexring {

// The rig's content as a scene document holds it: every hand has a wand for each wand level,
// and every glove activator an object for no glove and one per glove. A scene without hands or
// glove activators has nothing to check.
class HandRigCheck {
public:
    HandRigCheck() = delete;

    static void Check(const engine::Json& scene, int wandLevels, int gloves, ContentValidator::Report& report);
};

}  // namespace hexring
