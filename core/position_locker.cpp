/*
 * Reads the world position, replaces the flagged axes with those of overridePos and writes it
 * back, so unflagged axes keep their current value.
 */
#include "core/position_locker.h"

#include "engine/scene/component_types.h"
#include "engine/scene/transform.h"

namespace kelvaro {
namespace {

const engine::ComponentType<PositionLocker> componentType("PositionLocker");

}  // namespace

void PositionLocker::update() {
    engine::Vector3 p = transform().position();
    if (x) p.x = overridePos.x;
    if (y) p.y = overridePos.y;
    if (z) p.z = overridePos.z;
    transform().setPosition(p);
}

}  // namespace kelvaro
