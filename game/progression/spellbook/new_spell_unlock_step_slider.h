#pragma once

#include "engine/scene/component_of.h"
#include "game/progression/spellbook/upgrade_step_slider_base.h"

namespace hexring {

// The new-spell upgrade's slider: a full group unlocks the next spell of the unlock order.
class NewSpellUnlockStepSlider : public engine::ComponentOf<NewSpellUnlockStepSlider, UpgradeStepSliderBase> {
public:
    static constexpr auto fields() { return sliderFields(); }

    void OnStepCompleted() override;
    // Names the spell the group will unlock; no event when there is none left.
    void ThrowEvent(int stepLevel, int maxStepCount) override;
};

}  // namespace hexring
