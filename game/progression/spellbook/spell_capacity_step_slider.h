#pragma once

#include "engine/scene/component_of.h"
#include "game/progression/spellbook/upgrade_step_slider_base.h"

namespace hexring {

// The spell-capacity upgrade's slider: a full group opens one more order slot.
class SpellCapacityStepSlider : public engine::ComponentOf<SpellCapacityStepSlider, UpgradeStepSliderBase> {
public:
    static constexpr auto fields() { return sliderFields(); }

    void OnStepCompleted() override;
    // Counts the slots there are before the group's new one.
    void ThrowEvent(int stepLevel, int maxStepCount) override;
};

}  // namespace hexring
