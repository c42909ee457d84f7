#pragma once

#include <cstddef>

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"

namespace hexring {

// The pet models of a scene document: every entry of a pet manager names a pet model with a spawn
// point and an animator, and the configuration lists a pet for each.
class PetModelsCheck {
public:
    PetModelsCheck() = delete;

    static void Check(const engine::Json& scene, std::size_t configuredPets, ContentValidator::Report& report);
};

}  // namespace hexring
