// The information panel restyles its glow and frame by the shown card's kind: a kind without a
// template would keep the last spell's colours.
#include <set>
#include <string>

#include "engine/data/template.h"
#include "engine/engine.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/document_nodes.h"
#include "game/foundation/data/enum_names.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/progression/spellbook/spellbook_info_holder.h"

namespace hexring {
namespace {

// The panel document checked here, which is also named in the problems reported below.
constexpr const char* PanelPath = "UI/SpellInfoPanel";

// Every id a card of the table restyles the panel with.
std::set<std::string> AskedIds(const SpellDataSo& data) {
    // A set, so ten cards of one kind ask for their template once and a missing one gives one
    // problem per selector, not ten.
    std::set<std::string> ids;
    for (const auto& card : data.allSpellAffectors) {
        // A reference that resolves to no card is skipped. The id comes from the same function the
        // panel calls when it redraws, so the check follows any new kind added there.
        if (const SpellAffectorDataBaseSo* loaded = card.get()) ids.insert(SpellbookInfoHolder::TemplateIdOf(*loaded));
    }
    return ids;
}

// A selector whose "templates" is absent or not an array counts as having none, so each asked id
// is then reported.
bool HasTemplate(const engine::Json& selector, const std::string& id) {
    const auto templates = selector.find("templates");
    if (templates == selector.end() || !templates->is_array()) return false;
    for (const auto& entry : *templates) {
        // An entry that is not an object yields its own end, which the next condition rejects
        // before anything is read from it.
        const auto found = entry.is_object() ? entry.find("id") : entry.end();
        if (found != entry.end() && found->is_string() && detail::sameName(found->get<std::string>(), id, true)) return true;
    }
    return false;
}

// The holder's field stores a path to a node of the panel, and the selector is looked up on that
// node. A missing field, a value that is not a string, an empty path, an unknown node and a node
// without a selector all end in the same single problem.
void CheckSelector(ContentValidator::Report& report, const engine::Json& panel, const engine::Json& holder,
                   const char* field, const std::set<std::string>& ids) {
    const auto reference = holder.find(field);
    const std::string path = reference != holder.end() && reference->is_string() ? reference->get<std::string>() : "";
    const engine::Json* node = path.empty() ? nullptr : DocumentNodes::At(panel, path);
    const engine::Json* selector = node ? DocumentNodes::ComponentFields(*node, "ImageTemplateSelector") : nullptr;
    if (!selector) return report.problem(std::string("the spell info panel's ") + field + " names no ImageTemplateSelector");
    for (const auto& id : ids) {
        if (!HasTemplate(*selector, id)) report.problem(std::string("the spell info panel's ") + field + " has no template \"" + id + "\"");
    }
}

// Each step needs the result of the one before, so the first failure is reported and ends the
// check.
const ContentCheck spellInfoCheck("SpellInfoTemplates", [](ContentValidator::Report& report) {
    const auto* document = engine::Engine::current().resources().load<engine::Template>(PanelPath);
    if (!document) return report.problem(std::string("the spell info panel ") + PanelPath + " is missing");
    const SpellDataSo* data = ScriptableObjectManager::SpellData();
    if (!data) return report.problem("there is no spell data to check the spell info panel against");
    // Kept in a local because the holder is a pointer obtained from this expanded document and is
    // used until the last selector is checked.
    const engine::Json panel = DocumentNodes::Expanded(document->document());
    const engine::Json* holder = DocumentNodes::ComponentFields(panel, "SpellbookInfoHolder");
    if (!holder) return report.problem("the spell info panel's root carries no SpellbookInfoHolder");
    const std::set<std::string> ids = AskedIds(*data);
    for (const char* field : {"glow", "popup"}) CheckSelector(report, panel, *holder, field, ids);
});

}  // namespace
}  // namespace hexring
