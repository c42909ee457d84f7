#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_event.h"
#include "game/menus/level_end/milestone.h"

namespace hexring {

// A picker of slots by timing: each frame the kind says which slot is current, and the change is
// announced, until a stop freezes it.
class TapTimingBase : public engine::Component {
public:
    // The current slot.
    int value = 0;
    // (slot, its value), on the frame the slot changes.
    engine::UiEvent<int, float> OnChangeValue;
    // One per slot, listed from the largest angle to the smallest.
    std::vector<Milestone> minMaxValues;
    bool _isActive = false;
    // The slot of the previous frame.
    int _oldValue = 0;

    // The current slot's value; 1 (nothing multiplied) with no slot at all.
    float GetValue() const;
    float GetValueAndStop();
    void Stop() { _isActive = false; }
    void Restart() { _isActive = true; }

    // The current slot, or -1 when no slot covers where the kind points.
    virtual int CalculateValue() = 0;

    // The slot a calculated index stands for: one that matches no slot reads as the last.
    int SlotOf(int index) const;

protected:
    TapTimingBase() = default;

    static constexpr auto timingFields() {
        return std::make_tuple(engine::field("minMaxValues", &TapTimingBase::minMaxValues));
    }

    void onEnable() override { _isActive = true; }
    void onDisable() override { _isActive = false; }
    void lateUpdate() override;

private:
    bool _toldUncovered = false;
};

}  // namespace hexring
