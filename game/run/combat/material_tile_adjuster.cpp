/*
 * Writes one shader value into the renderer's property block at start, then flips the object's z
 * scale if its segment has an odd sibling index.
 */
#include "game/run/combat/material_tile_adjuster.h"

#include <cmath>
#include <cstddef>

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"

namespace hexring {
namespace {

const engine::ComponentType<MaterialTileAdjuster> componentType("MaterialTileAdjuster");

// A segment without a parent is counted among the scene's roots. One that is not found counts as
// 0, which is even and so stays unmirrored.
std::size_t siblingIndex(const engine::GameObject& object) {
    const auto* parent = object.parent();
    const auto& siblings = parent ? parent->children() : object.scene()->roots();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &object) return i;
    }
    return 0;
}

}  // namespace

void MaterialTileAdjuster::start() {
    if (engine::Renderer* target = renderer.get()) {
        // The block is read first so that values already set on the renderer survive the write.
        target->getPropertyBlock(_propertyBlock);
        _propertyBlock.setFloat(propertyName, value);
        target->setPropertyBlock(_propertyBlock);
    } else {
        engine::Log::error("MaterialTileAdjuster on " + gameObject().name() + " has no renderer to tile");
    }
    CheckDirection();
}

void MaterialTileAdjuster::CheckDirection() {
    const engine::GameObject* segment = parent.get();
    if (!segment) {
        engine::Log::error("MaterialTileAdjuster on " + gameObject().name() + " has no segment to follow");
        return;
    }
    if (siblingIndex(*segment) % 2 == 0) return;
    engine::Transform& t = transform();
    engine::Vector3 scale = t.localScale();
    // Forcing the sign, not toggling it, makes repeated calls harmless: 2 becomes -2, and -2
    // stays.
    scale.z = -std::fabs(scale.z);
    t.setLocalScale(scale);
}

}  // namespace hexring
