// The level-end field ends on the finish area's platforms: rows past the last one would stand in
// the air, with the boss arena placed among them.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/data/json_value.h"
#include "engine/engine.h"
#include "game/foundation/config/assets/level_end_entities_remote_config.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/document_nodes.h"
#include "game/run/course/field/finish_layer_adjuster.h"
#include "game/run/finish_area_document.h"

namespace hexring {
namespace {

// The z of the node at `path` in the area's space; the area's objects are neither turned nor scaled.
std::optional<float> AreaZ(const engine::Json& root, const std::string& path) {
    float z = 0.0f;
    // Each pass stretches `end` to the next slash and looks up the longer prefix, so "a/b" adds
    // the z of "a" and then that of "a/b". A missing node on the way makes the result empty, while
    // a node without a position or a z adds 0.
    for (std::size_t end = 0; end <= path.size(); ++end) {
        end = std::min(path.find('/', end), path.size());
        const engine::Json* node = DocumentNodes::At(root, path.substr(0, end));
        if (!node) return std::nullopt;
        if (auto position = node->find("position"); position != node->end() && position->is_object()) {
            z += position->value("z", 0.0f);
        }
    }
    return z;
}

// Everything is compared in the space of the rows' parent, since beginPos and gap are measured
// there. Problems that leave nothing to compare end the check at once; a lost platform is reported
// and the others still count.
const ContentCheck fieldCheck("LevelEndField", [](ContentValidator::Report& report) {
    const engine::Template* area = FinishAreaDocument::Load(report);
    if (!area) return;
    const engine::Json root = DocumentNodes::Expanded(area->document());
    const engine::Json* adjuster = DocumentNodes::ComponentFields(root, "FinishLayerAdjuster");
    if (!adjuster) return report.problem("the finish area has no FinishLayerAdjuster");
    const std::string parentPath = adjuster->value("entitiesParent", "");
    // What follows a '#' is cut off before the lookup; without a '#', find gives npos and the
    // whole path is used.
    const std::optional<float> parentZ = AreaZ(root, parentPath.substr(0, parentPath.find('#')));
    if (!parentZ) return report.problem("the rows' parent " + parentPath + " is not in the finish area");

    std::optional<float> farthest;
    for (const auto& entry : adjuster->value("platformObjects", engine::Json::array())) {
        const std::string path = entry.is_string() ? entry.get<std::string>() : entry.dump();
        const std::optional<float> z = AreaZ(root, path.substr(0, path.find('#')));
        if (!z) {
            report.problem("the platform " + path + " is not in the finish area");
            continue;
        }
        // The first platform is its own starting value, so a field whose platforms lie behind the
        // parent keeps its negative z instead of a 0 that no platform has.
        farthest = std::max(farthest.value_or(*z - *parentZ), *z - *parentZ);
    }
    if (!farthest) return report.problem("the finish area has no platforms");

    const std::string layoutPath = adjuster->value("entitiesConfig", "");
    const auto* layout = engine::Engine::current().resources().load<LevelEndEntitiesRemoteConfig>(layoutPath);
    if (!layout) return report.problem("the level-end layout " + layoutPath + " does not load");
    const LevelEndProperties& properties = layout->defaultProperties;
    // Every field is checked because a stored preference picks the one to build.
    for (std::size_t f = 0; f < properties.entityLevelBased.size(); ++f) {
        // As far as the platforms must reach for the last row (see FinishLayerAdjuster).
        const float reach = static_cast<float>(properties.entityLevelBased[f].entityCount) * properties.gap +
                            properties.beginPos - FinishLayerAdjuster::PlatformMargin;
        // With 10 rows, a gap of 6 and a beginPos of 8, reach is 10 * 6 + 8 - 5 = 63: a last
        // platform at 60 is reported, one at 63 passes.
        if (reach > *farthest) {
            report.problem("level-end field " + std::to_string(f) + " reaches past the platforms: it needs them up to " +
                           std::to_string(reach) + ", the last starts at " + std::to_string(*farthest));
        }
    }
});

}  // namespace
}  // namespace hexring
