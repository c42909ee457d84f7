// A tab the bar selects by itself (the home tab at start, the secondary one after a level, the
// tab of a panel opened from elsewhere) must have a button, or the player is left on a panel with
// no tab to leave it by.
#include <set>
#include <string>

#include "engine/data/json_value.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/document_nodes.h"
#include "game/game_scenes.h"

namespace hexring {
namespace {

void CheckBar(const engine::Json& bar, ContentValidator::Report& report) {
    std::set<std::string> buttons;
    DocumentNodes::Each(bar, [&](const engine::Json& node) {
        if (const engine::Json* tab = DocumentNodes::ComponentFields(node, "DefaultNavBarButton")) {
            buttons.insert(tab->value("category", ""));
        }
    });
    const auto need = [&](const std::string& category, const std::string& role) {
        if (!buttons.contains(category)) report.problem("the tab bar has no button for " + role + " \"" + category + "\"");
    };
    const engine::Json& fields = *DocumentNodes::ComponentFields(bar, "BottomNavBar");
    need(fields.value("defaultCategory", ""), "its default tab");
    need(fields.value("secondaryCategory", ""), "its secondary tab");
    const engine::Json* listener = DocumentNodes::ComponentFields(bar, "NavBarListenerManager");
    if (!listener) return report.problem("the tab bar has no NavBarListenerManager beside it");
    for (const auto& entry : listener->value("panels", engine::Json::array())) {
        if (!entry.is_object()) continue;
        need(entry.value("category", ""), "the panel of");
    }
}

const ContentCheck tabBarCheck("TabBar", [](ContentValidator::Report& report) {
    const std::string path = std::string("Scenes/") + GameScenes::gameScene;
    const auto* scene = engine::Engine::current().resources().load<engine::Template>(path);
    if (!scene) return report.problem("the game scene " + path + " does not load");
    int bars = 0;
    DocumentNodes::Each(DocumentNodes::Expanded(scene->document()), [&](const engine::Json& node) {
        if (!DocumentNodes::ComponentFields(node, "BottomNavBar")) return;
        ++bars;
        CheckBar(node, report);
    });
    if (bars == 0) report.problem("the game scene has no tab bar");
});

}  // namespace
}  // namespace hexring
