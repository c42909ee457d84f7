#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"

namespace hexring {

class SpellOrder;

// One holder of the spell ring: shows an orb per card of its order, flies into the wand when its
// order is cast, and counts down its order's evolved shot at every selection of the ring.
class SpellHolder : public engine::ComponentOf<SpellHolder> {
public:
    static constexpr float RestSeconds = 0.1f;
    static constexpr float FlightSeconds = 0.4f;
    static constexpr float OrbSpacing = 0.4f;
    static inline const engine::Vector3 RestPosition{0.0f, -0.2f, 0.0f};

    // The part that moves and scales; the orbs hang from it.
    engine::Ref<engine::GameObject> holder;

    static constexpr auto fields() { return std::make_tuple(engine::field("holder", &SpellHolder::holder)); }

    // Where the orbs of an order of that many cards sit, before the spacing.
    static const std::map<int, std::vector<engine::Vector3>> AffectorCountPositionPair;

    // Shows the order's orbs; orbs beyond the count shown before flash as new.
    void Init(const std::shared_ptr<SpellOrder>& order);
    // True: back to rest; false: into the wand.
    void SetPreview(bool previewMode, float timeScale);
    // The evolved countdown of this holder's order.
    void SelectSpellOrder(SpellOrder& selected);

    // The order shown (the property SpellOrder; a member of that name would hide the type).
    const std::shared_ptr<SpellOrder>& GetSpellOrder() const { return _spellOrder; }
    const std::vector<engine::Ref<engine::GameObject>>& SpellVisuals() const { return _spellVisuals; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void TakeBackOrbs();

    std::vector<engine::Ref<engine::GameObject>> _spellVisuals;
    std::shared_ptr<SpellOrder> _spellOrder;
    bool _dirtyResetCooldown = false;
};

}  // namespace hexring
