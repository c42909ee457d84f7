/*
 * Registers a content check that walks the game scene's document and reports each upgrade row
 * whose asset path is absent or does not load. It works on the scene's data without creating any
 * row, so such a row can be found without running the menu.
 */
#include <string>

#include "engine/data/template.h"
#include "engine/engine.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/document_nodes.h"
#include "game/foundation/stats/upgrade_data_base.h"
#include "game/game_scenes.h"

namespace hexring {
namespace {

// A row without its upgrade shows nothing and sells nothing.
const ContentCheck upgradeRowsCheck("UpgradeRows", [](ContentValidator::Report& report) {
    auto& resources = engine::Engine::current().resources();
    const auto* scene = resources.load<engine::Template>(std::string("Scenes/") + GameScenes::gameScene);
    // Without the scene there are no rows to walk, so this one problem ends the check.
    if (!scene) return report.problem("the game scene is missing");
    DocumentNodes::Each(DocumentNodes::Expanded(scene->document()), [&](const engine::Json& node) {
        const engine::Json* fields = DocumentNodes::ComponentFields(node, "UpgradeElement");
        if (!fields) return;
        const auto data = fields->find("upgradeData");
        // A missing key and a value that is not a string both become an empty path, reported as
        // none.
        const std::string path = data != fields->end() && data->is_string() ? data->get<std::string>() : std::string();
        if (path.empty() || !resources.load<UpgradeDataBase>(path)) {
            report.problem("the upgrade row " + node.value("name", std::string("?")) + " names no upgrade asset (" +
                           (path.empty() ? std::string("none") : path) + ")");
        }
    });
});

}  // namespace
}  // namespace hexring
