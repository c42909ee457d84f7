/*
 * Records the rotation once in start(), then overwrites the flagged components in update() with
 * zero or the recorded values. Reading and writing both follow isLocal, so they stay in one space.
 */
#include "core/rotation_locker.h"

#include "engine/scene/component_types.h"
#include "engine/scene/transform.h"

namespace kelvaro {
namespace {

const engine::ComponentType<RotationLocker> componentType("RotationLocker");

}  // namespace

engine::Quaternion RotationLocker::read() const {
    return isLocal ? transform().localRotation() : transform().rotation();
}

// Recorded in the space isLocal names now; changing isLocal later does not convert it.
void RotationLocker::start() { firstRotation = read(); }

void RotationLocker::update() {
    engine::Quaternion q = read();
    if (x) q.x = isZero ? 0.0f : firstRotation.x;
    if (y) q.y = isZero ? 0.0f : firstRotation.y;
    if (z) q.z = isZero ? 0.0f : firstRotation.z;
    // Written back as it stands, unnormalised.
    if (isLocal) transform().setLocalRotation(q);
    else transform().setRotation(q);
}

}  // namespace kelvaro
