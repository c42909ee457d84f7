#pragma once

#include <string>

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"

namespace hexring {

// What a level's course objects must hold for the game to run them: override IDs unique per kind,
// a spell-slot layer ahead of every crystal, only inventory cards in spell gates, a letter slot the
// book's mesh has, and capacities of at least one.
class CourseRules {
public:
    CourseRules() = delete;

    // `level` is the level's tree with its templates expanded; problems are named after `name`.
    static void Check(const std::string& name, const engine::Json& level, ContentValidator::Report& report);
};

}  // namespace hexring
