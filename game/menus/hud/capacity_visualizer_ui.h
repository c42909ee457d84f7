#pragma once

#include <tuple>
#include <vector>

#include "engine/math/color.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/image.h"

namespace hexring {

// The run HUD's row of card-slot pips: one lit per slot the loadout has, the next one filling as
// crystal shards reach the spell-slot gate.
class CapacityVisualizerUI : public engine::ComponentOf<CapacityVisualizerUI> {
public:
    static constexpr engine::Color FilledColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr int SlotsPerOrder = 3;
    static constexpr float FillSeconds = 0.2f;

    // One pip per card slot the loadout can have.
    std::vector<engine::Ref<engine::Image>> slots;

    static constexpr auto fields() { return std::make_tuple(engine::field("slots", &CapacityVisualizerUI::slots)); }

    void AdjustVisuals();
    // `offset` pips past the last slot the loadout has; a pip past the last is left alone.
    void SetFillAmountNextSlot(float fillAmount, int offset);
    // The card slots of the run's loadout; 0 without one.
    static int UnlockedSlotCount();

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace hexring
