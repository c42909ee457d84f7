/*
 * Each frame, lateUpdate asks CalculateValue for an index, maps it to a real slot with SlotOf, and
 * announces it when it differs from the last frame's. GetValueAndStop freezes the slot first and
 * then reads it, so later frames can't move it.
 */
#include "game/menus/level_end/tap_timing_base.h"

#include <utility>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/menus/level_end/multiplier_text.h"

namespace hexring {

int TapTimingBase::SlotOf(int index) const {
    const int count = static_cast<int>(minMaxValues.size());
    if (index >= 0 && index < count) return index;
    // An index out of range gives the last slot; with no slots this is -1, which both callers
    // check before indexing.
    return count - 1;
}

float TapTimingBase::GetValue() const {
    const int slot = SlotOf(value);
    if (slot < 0) {
        engine::Log::error(gameObject().name() + " has no slots; its value is 1");
        return 1.0f;
    }
    return minMaxValues[static_cast<std::size_t>(slot)].value;
}

float TapTimingBase::GetValueAndStop() {
    _isActive = false;
    return GetValue();
}

void TapTimingBase::lateUpdate() {
    if (engine::Engine::current().keyboard().wasPressedThisFrame(engine::Key::X)) {
        engine::Log::info("VALUE:" + MultiplierNumber(GetValueAndStop()));
    }
    if (!_isActive) return;
    const int calculated = CalculateValue();
    // The flag is exchanged only when the index is negative, so the warning is logged once per
    // component, not every frame.
    if (calculated < 0 && !std::exchange(_toldUncovered, true)) {
        engine::Log::warning(gameObject().name() + " points where no slot is; it reads as the last slot");
    }
    const int v = SlotOf(calculated);
    if (v < 0) return;
    value = v;
    if (v != _oldValue && OnChangeValue.listenerCount() > 0) {
        OnChangeValue.invoke(v, minMaxValues[static_cast<std::size_t>(v)].value);
    }
    _oldValue = v;
}

}  // namespace hexring
