/*
 * Reads the chest screen's template as a JSON tree and reports what its chest views lack. The
 * check takes the ChestUI component of the root object, walks its chestPairs, follows each
 * chestSkeleton path to a SkeletonView and looks there for the clips the pair names. The chest
 * types met on the way are then held against the chest assets, so the pair loop has to run first.
 */
#include <set>
#include <string>
#include <string_view>

#include "engine/data/template.h"
#include "engine/engine.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/content_validator.h"
#include "game/progression/chests/chest_manager.h"

namespace hexring {
namespace {

// Anything missing gives an empty array, so calls can be nested and loops simply run zero times.
// The array is static because a reference to it is returned.
const engine::Json& member(const engine::Json& object, const char* key) {
    static const engine::Json none = engine::Json::array();
    if (!object.is_object()) return none;
    const auto it = object.find(key);
    return it != object.end() ? *it : none;
}

// The object a reference path ("A/B#Type") of the document names; null when there is none.
const engine::Json* objectAt(const engine::Json& root, std::string_view path) {
    // Leaves "A/B" of "A/B#Type"; without a '#' the whole path stays. An empty path returns the
    // root.
    path = path.substr(0, path.find('#'));
    const engine::Json* at = &root;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const engine::Json* next = nullptr;
        for (const auto& child : member(*at, "children")) {
            // The loop does not stop at a match, so the last of several children with the same
            // name is taken.
            if (child.value("name", "") == name) next = &child;
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

const engine::Json* componentOf(const engine::Json& object, std::string_view type) {
    for (const auto& component : member(object, "components")) {
        if (component.value("type", "") == type) return &component;
    }
    return nullptr;
}

// Each chest's type has a view on the chest screen, and each view has the four animations it plays.
const ContentCheck chestCanvasCheck("ChestCanvas", [](ContentValidator::Report& report) {
    const auto* canvas = engine::Engine::current().resources().load<engine::Template>(ConstValues::ChestCanvasPath);
    const engine::Json* screen = canvas ? componentOf(canvas->document(), "ChestUI") : nullptr;
    if (!screen) {
        report.problem(std::string(ConstValues::ChestCanvasPath) + " has no chest screen");
        return;
    }
    std::set<int> viewed;
    for (const auto& pair : member(member(*screen, "fields"), "chestPairs")) {
        const int type = pair.value("chestType", 0);
        // Noted before the skeleton is looked up, so a view with a broken skeleton is not also
        // reported as absent below.
        viewed.insert(type);
        const engine::Json* object = objectAt(canvas->document(), pair.value("chestSkeleton", ""));
        const engine::Json* view = object ? componentOf(*object, "SkeletonView") : nullptr;
        if (!view) {
            report.problem("The chest screen's view of chest type " + std::to_string(type) + " has no skeleton");
            continue;
        }
        std::set<std::string> names;
        for (const auto& clip : member(member(*view, "fields"), "animations")) {
            names.insert(clip.value("name", ""));
        }
        // Each role is a field of the pair whose value is the clip's name.
        for (const char* role : {"chestSpawn", "chestIdle", "chestOpening", "chestOpenIdle"}) {
            const std::string name = pair.value(role, "");
            if (!names.count(name)) {
                report.problem("The chest screen's view of chest type " + std::to_string(type) + " has no animation \"" +
                               name + "\" for " + role);
            }
        }
    }
    for (const ChestSo* chest : engine::Engine::current().resources().loadAll<ChestSo>(ChestManager::ChestsFolder)) {
        if (!viewed.count(static_cast<int>(chest->chestType))) {
            report.problem("The chest screen has no view of " + chest->chestId + "'s type");
        }
    }
});

}  // namespace
}  // namespace hexring
