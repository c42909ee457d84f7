#pragma once

#include <tuple>
#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/foundation/config/assets/level_end_claim_remote_config.h"
#include "game/foundation/signals/forward_declarations.h"
#include "game/menus/level_end/tap_timing_base.h"

namespace hexring {

// The level-end multiplier picker: a target sweeps along a line under an arc of slots, a needle on
// a pivot points at it, and the slot it points into is current. The slot values are remote; a
// bought multiplier replaces the fourth.
class TapTimingArc : public engine::ComponentOf<TapTimingArc, TapTimingBase> {
public:
    static constexpr float TargetEdge = 275.0f;
    static constexpr float RiseSeconds = 0.1f;
    static constexpr float RisenScale = 1.4f;
    // The slot a bought multiplier takes.
    static constexpr int PurchasedSlot = 3;

    engine::AssetRef<LevelEndClaimRemoteConfig> config;
    // The needle's pivot. Its z turn leans the needle towards -x, while the angle grows towards +x:
    // the screen mirrors the pivot's parent so that the needle points at the target.
    engine::Ref<engine::GameObject> rotationObj;
    // The sweeping target the needle points at.
    engine::Ref<engine::GameObject> targetObj;
    // One per slot.
    std::vector<engine::Ref<engine::Text>> txtMultipliers;

    static constexpr auto fields() {
        using S = TapTimingArc;
        return engine::fieldsOf(timingFields(),
                                std::make_tuple(engine::field("config", &S::config), engine::field("rotationObj", &S::rotationObj),
                                                engine::field("targetObj", &S::targetObj),
                                                engine::field("txtMultipliers", &S::txtMultipliers)));
    }

    void TargetAnimation();
    void AdjustIAPMultiplier();
    int CalculateValue() override;
    // The first slot, in list order, whose angle is at or below `angle`; -1 when none is.
    int RemapValue(float angle) const;
    void RiseTextAnimation(int index, float value);
    void IAPProductPurchased(ProductBase& product);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void TakeRemoteValues();
    void ShowSlotText(int slot);
};

}  // namespace hexring
