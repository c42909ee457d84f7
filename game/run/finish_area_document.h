#pragma once

#include "engine/data/template.h"
#include "game/foundation/data/content_validator.h"

namespace hexring {

// The finish area's template as the game scene's spawner names it, for the content checks.
class FinishAreaDocument {
public:
    FinishAreaDocument() = delete;

    // Null when the scene has no spawner or names nothing; a named area that does not load is
    // reported.
    static const engine::Template* Load(ContentValidator::Report& report);
};

}  // namespace hexring
