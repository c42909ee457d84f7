// The boss arena of the finish area: a boss for every boss of the order, Paladins with a fan to
// spread, and Mages whose next attack comes only after their strikes are over.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/data/json_value.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "game/foundation/config/assets/boss_order_remote_config.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/document_nodes.h"
#include "game/run/bosses/animation_event_receiver.h"
#include "game/run/bosses/boss_controller_mage.h"
#include "game/run/bosses/boss_controller_paladin.h"
#include "game/run/finish_area_document.h"

namespace hexring {
namespace {

// The component names accepted after the "#" of a boss layer entry. A new kind of boss has to be
// added here, or its entries are reported as naming no boss.
constexpr std::string_view BossKinds[] = {"BossControllerMage", "BossControllerPaladin", "BossControllerValkyre"};

// The latest moment of a clip event the boss's animator raises: the longest lead of its attack.
float LatestEvent(const engine::Json& boss, const engine::Json& fields) {
    // Follows the boss's anim reference to the model, its Animator and the controller asset. A
    // break anywhere in that chain gives 0, so the strike cycle is then checked without a lead.
    const engine::Json* model = DocumentNodes::At(boss, fields.value("anim", ""));
    const engine::Json* animator = model ? DocumentNodes::ComponentFields(*model, "Animator") : nullptr;
    const std::string path = animator ? animator->value("controller", "") : "";
    const auto* controller = path.empty() ? nullptr : engine::Engine::current().resources().load<engine::AnimatorController>(path);
    float latest = 0.0f;
    if (!controller) return latest;
    for (const auto& layer : controller->layers) {
        for (const auto& state : layer.states) {
            for (const auto& event : state.clip.events) {
                // Only events with the receiver's function name count, over all layers and states:
                // such events at 0.4 s and 1.1 s give 1.1.
                if (event.functionName == AnimationEventReceiver::EventFunction) latest = std::max(latest, event.time);
            }
        }
    }
    return latest;
}

std::size_t ListSize(const engine::Json& fields, const char* name) {
    auto list = fields.find(name);
    // A list that is missing or is no array counts as empty, so a Paladin without indicators is
    // reported like one with too few.
    return list != fields.end() && list->is_array() ? list->size() : 0;
}

void CheckKind(const std::string& name, std::string_view kind, const engine::Json& boss, const engine::Json& fields,
               ContentValidator::Report& report) {
    if (kind == "BossControllerPaladin") {
        if (ListSize(fields, "indicators") < 2) report.problem("the Paladin " + name + " needs at least two indicators");
        return;
    }
    if (kind != "BossControllerMage") return;
    // Supplies the component's own defaults for the fields the document leaves out.
    const BossControllerMage defaults;
    const float interval = fields.value("attackInterval", defaults.attackInterval);
    const float cycle = BossControllerMage::StrikeCycle(fields.value("getReadyTime", defaults.getReadyTime),
                                                        ListSize(fields, "indicators")) +
                        LatestEvent(boss, fields);
    // Equality is refused too: a strike cycle of 4 s with a last event at 1.5 s makes 5.5, so an
    // interval of 5.5 is reported and 6 passes.
    if (interval <= cycle) {
        report.problem("the Mage " + name + " attacks every " + std::to_string(interval) + " s, within its strike cycle of " +
                       std::to_string(cycle) + " s");
    }
}

// Works in two passes: the first gathers the ids of the bosses held by the boss layers and checks
// each boss by its kind, the second looks up every boss of the configured orders among those ids.
// A hosted boss that no order names is not reported.
const ContentCheck bossesCheck("Bosses", [](ContentValidator::Report& report) {
    const engine::Template* area = FinishAreaDocument::Load(report);
    if (!area) return report.problem("the game scene brings no finish area to hold the bosses");
    // The boss pointers found below point into this document, so it has to outlive the walk.
    const engine::Json root = DocumentNodes::Expanded(area->document());
    std::set<std::string> hosted;
    bool layer = false;
    DocumentNodes::Each(root, [&](const engine::Json& node) {
        const engine::Json* fields = DocumentNodes::ComponentFields(node, "BossLayer");
        if (!fields) return;
        layer = true;
        for (const auto& entry : fields->value("allBosses", engine::Json::array())) {
            // An entry that is no string is turned into its JSON text, so it can still be named in
            // a report.
            const std::string reference = entry.is_string() ? entry.get<std::string>() : entry.dump();
            const auto hash = reference.find('#');
            // A reference ending in "#BossControllerMage" gives that name as the kind. Without a
            // "#" the kind is empty, which is not in BossKinds, so the entry is refused.
            const std::string kind = hash == std::string::npos ? "" : reference.substr(hash + 1);
            const engine::Json* boss = DocumentNodes::At(root, reference);
            const engine::Json* bossFields = boss ? DocumentNodes::ComponentFields(*boss, kind) : nullptr;
            if (!bossFields || std::find(std::begin(BossKinds), std::end(BossKinds), kind) == std::end(BossKinds)) {
                report.problem("the boss layer's entry " + reference + " names no boss");
                continue;
            }
            const std::string id = bossFields->value("bossId", "");
            // Noted before the check of its kind, so a boss with bad values is not reported as
            // missing as well.
            hosted.insert(id);
            CheckKind(id.empty() ? reference : id, kind, *boss, *bossFields, report);
        }
    });
    // Stops here because no ids were gathered: every boss of the orders would be reported on top
    // of the one real cause.
    if (!layer) return report.problem("the finish area has no boss layer");
    auto& resources = engine::Engine::current().resources();
    for (const auto* order : resources.loadAll<BossOrderRemoteConfig>(ConstValues::RemoteConfigsPath)) {
        for (const auto& boss : order->defaultProperties.bossConfigs) {
            if (!hosted.contains(boss.bossId)) report.problem("the boss arena has no boss " + boss.bossId);
        }
    }
});

}  // namespace
}  // namespace hexring
