// The shipped levels' course objects, read with their templates expanded.
#include "engine/data/template.h"
#include "engine/engine.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/document_nodes.h"
#include "game/foundation/data/level_data.h"
#include "game/run/course/course_rules.h"
#include "game/run/shipped_levels.h"

namespace hexring {
namespace {

const ContentCheck courseCheck("Course", [](ContentValidator::Report& report) {
    auto& resources = engine::Engine::current().resources();
    for (const auto& path : ShippedLevels::Paths()) {
        const LevelData* level = resources.load<LevelData>(path);
        const engine::Template* prefab = level ? level->levelPrefab.get() : nullptr;
        // A level without its template is the level check's to report.
        if (prefab) CourseRules::Check(path, DocumentNodes::Expanded(prefab->document()), report);
    }
});

}  // namespace
}  // namespace hexring
