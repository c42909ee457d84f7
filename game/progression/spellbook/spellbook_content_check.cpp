// The spell book's info icon is restyled by the two looks its inventory slot asks for; one missing
// would throw at every refresh. (Distinct inventory cards are the unlock order's own rule.)
#include <set>
#include <string>

#include "engine/data/template.h"
#include "engine/engine.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/document_nodes.h"
#include "game/progression/spellbook/spell_affector_slot_inventory.h"

namespace hexring {
namespace {

constexpr const char* PanelPath = "UI/SpellbookPanel";

// Walks the panel for nodes carrying the inventory slot, then walks each of those for image
// selectors, so selectors elsewhere in the panel are not looked at.
void CheckInfoLooks(ContentValidator::Report& report) {
    const auto* panel = engine::Engine::current().resources().load<engine::Template>(PanelPath);
    if (!panel) return report.problem(std::string("the spell book ") + PanelPath + " does not load");
    int selectors = 0;
    // The expanded document is a temporary that lives until this whole call returns, so nodes may
    // be used inside the callbacks but not kept after them.
    DocumentNodes::Each(DocumentNodes::Expanded(panel->document()), [&](const engine::Json& node) {
        if (!DocumentNodes::ComponentFields(node, "SpellAffectorSlotInventory")) return;
        DocumentNodes::Each(node, [&](const engine::Json& inner) {
            const engine::Json* selector = DocumentNodes::ComponentFields(inner, "ImageTemplateSelector");
            if (!selector) return;
            // Counted before the looks are compared: a selector with wrong looks is reported for
            // those, and the count only serves to notice that there was none at all.
            ++selectors;
            std::set<std::string> ids;
            // A selector without templates reads as an empty array and so misses both looks,
            // giving two problems. An entry without an id adds an empty string, which matches
            // neither.
            for (const auto& look : selector->value("templates", engine::Json::array())) {
                if (look.is_object()) ids.insert(look.value("id", ""));
            }
            for (const char* id : {SpellAffectorSlotInventory::AvailableUpgradeTemplate, SpellAffectorSlotInventory::NormalTemplate}) {
                if (!ids.contains(id)) report.problem("the spell book's info icon has no look \"" + std::string(id) + "\"");
            }
        });
    });
    if (selectors == 0) report.problem("the spell book's inventory slot has no info icon");
}

const ContentCheck spellbookCheck("Spellbook", [](ContentValidator::Report& report) {
    CheckInfoLooks(report);
});

}  // namespace
}  // namespace hexring
