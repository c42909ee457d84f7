/*
 * Walks a level's expanded node tree once, depth first, and reports each content mistake under the
 * level's name. Faults that one node or its subtree can show are reported on the way, while
 * repeated IDs are found through sets that grow with the walk. Crystals and slot layers are only
 * gathered with their world z, because a crystal's layer may come later in the tree; Check
 * compares them when the walk is done. All state sits in one Walk made per call, so levels never
 * mix.
 */
#include "game/run/course/course_rules.h"

#include <array>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/foundation/data/document_nodes.h"
#include "game/foundation/spells/spell_affector_data_base_so.h"

namespace hexring {
namespace {

// The kinds a level's remote override addresses by ID.
constexpr std::array<std::string_view, 5> RemoteKinds{"InteractableGateStat", "InteractableGateSpell",
                                                      "InteractableCrystal", "InteractableSpellBook",
                                                      "InteractableSpellScroll"};

// Books and scrolls share one override list.
std::string_view OverrideList(std::string_view kind) {
    // Both kinds therefore draw on one ID set: a book and a scroll that each have ID 3 count as a
    // repeat.
    return kind == "InteractableSpellScroll" ? std::string_view("InteractableSpellBook") : kind;
}

// A node without a position object, or without a z in it, stands at its parent's z.
float LocalZ(const engine::Json& node) {
    auto position = node.find("position");
    if (position == node.end() || !position->is_object()) return 0.0f;
    return position->value("z", 0.0f);
}

// A missing or non-numeric field reads as 0. A left-out maxHitCount thus fails the capacity
// checks, and two objects of one kind that both lack an ID clash on 0.
int IntField(const engine::Json& fields, const char* name) {
    auto it = fields.find(name);
    return it != fields.end() && it->is_number() ? it->get<int>() : 0;
}

// Holds references to the level name and the report, so it must not outlive the Check call that
// makes it.
struct Walk {
    const std::string& level;
    ContentValidator::Report& report;
    std::map<std::string_view, std::set<int>> ids;
    std::vector<std::pair<std::string, float>> crystals;
    std::vector<float> slotLayers;

    void problem(const engine::Json& node, const std::string& text) {
        report.problem(level + ": " + node.value("name", std::string("?")) + " " + text);
    }

    // Levels stand unrotated and unscaled along z, so world z is the sum of the local ones.
    void visit(const engine::Json& node, float parentZ) {
        if (!node.is_object()) return;
        const float z = parentZ + LocalZ(node);
        for (std::string_view kind : RemoteKinds) {
            const engine::Json* fields = DocumentNodes::ComponentFields(node, kind);
            if (!fields) continue;
            // The insert fails when the ID is already in the set, so the first holder passes and
            // each later one is reported.
            if (!ids[OverrideList(kind)].insert(IntField(*fields, "ID")).second) {
                problem(node, "repeats the ID " + std::to_string(IntField(*fields, "ID")) + " of another " +
                                  std::string(OverrideList(kind)));
            }
        }
        if (const engine::Json* crystal = DocumentNodes::ComponentFields(node, "InteractableCrystal")) {
            if (IntField(*crystal, "maxHitCount") < 1) problem(node, "is a crystal of capacity below 1");
            crystals.emplace_back(node.value("name", std::string("?")), z);
        }
        if (DocumentNodes::ComponentFields(node, "CapacityInterLayer")) slotLayers.push_back(z);
        for (const char* kind : {"InteractableSpellBook", "InteractableSpellScroll"}) {
            if (const engine::Json* book = DocumentNodes::ComponentFields(node, kind)) checkBook(node, *book);
        }
        if (const engine::Json* gate = DocumentNodes::ComponentFields(node, "InteractableGateSpell")) checkSpellGate(node, *gate);
        // Children get this node's world z: a node at local z 10 under a parent at 40 stands at
        // 50, and its child at local 5 at 55.
        if (auto children = node.find("children"); children != node.end() && children->is_array()) {
            for (const auto& child : *children) visit(child, z);
        }
    }

    void checkBook(const engine::Json& node, const engine::Json& book) {
        if (IntField(book, "maxHitCount") < 1) problem(node, "is a book of capacity below 1");
        auto letters = book.find("letterMaterials");
        if (letters == book.end() || !letters->is_array() || letters->empty()) problem(node, "has no letter materials");
        // The letters go into a material slot of the first skinned mesh below the book.
        std::size_t slots = 0;
        // Kept apart from the slot count, since a mesh may be found and still have no materials.
        // Once it is set, later meshes are passed over, so the first one visited decides.
        bool found = false;
        DocumentNodes::Each(node, [&](const engine::Json& n) {
            const engine::Json* mesh = found ? nullptr : DocumentNodes::ComponentFields(n, "SkinnedMeshRenderer");
            if (!mesh) return;
            found = true;
            auto materials = mesh->find("materials");
            if (materials != mesh->end() && materials->is_array()) slots = materials->size();
        });
        const int index = IntField(book, "letterMaterialIndex");
        // Valid slots run from 0 to one below the count: with 2 materials, index 2 is reported. A
        // mesh without a material array leaves the count at 0, so whatever index the book has is
        // reported.
        if (!found) problem(node, "has no skinned mesh for its letters");
        else if (index < 0 || static_cast<std::size_t>(index) >= slots) {
            problem(node, "shows its letters in material slot " + std::to_string(index) + " of " + std::to_string(slots));
        }
    }

    // An empty or missing list ends the check with one problem; otherwise each card is judged by
    // itself and a gate may report several. An entry that is not a string is never looked up and
    // counts as one that does not load.
    void checkSpellGate(const engine::Json& node, const engine::Json& gate) {
        auto cards = gate.find("affectors");
        if (cards == gate.end() || !cards->is_array() || cards->empty()) return problem(node, "grants no spell card");
        auto& resources = engine::Engine::current().resources();
        for (const auto& card : *cards) {
            const auto* data = card.is_string() ? resources.load<SpellAffectorDataBaseSo>(card.get<std::string>()) : nullptr;
            if (!data) problem(node, "names a spell card that does not load: " + card.dump());
            else if (!data->addInventory) problem(node, "grants " + card.get<std::string>() + ", not an inventory card");
        }
    }
};

}  // namespace

void CourseRules::Check(const std::string& name, const engine::Json& level, ContentValidator::Report& report) {
    Walk walk{name, report, {}, {}, {}};
    walk.visit(level, 0.0f);
    for (const auto& [crystal, z] : walk.crystals) {
        bool ahead = false;
        // Only a layer strictly beyond the crystal counts: for a crystal at z 40, layers at 20 and
        // 40 do not help, one at 41 does.
        for (float layer : walk.slotLayers) ahead = ahead || layer > z;
        if (!ahead) report.problem(name + ": " + crystal + " has no spell-slot layer ahead for its shards");
    }
}

}  // namespace hexring
