#pragma once

#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "game/run/combat/spell_holder.h"

namespace hexring {

class SpellOrder;

// The spell ring: four holders around the wand, one per spell order. The front holder's order is
// selected; after every cast the main hand throws, the ring turns a quarter and the next holder's
// order is selected once the turn is done.
class HexringController : public engine::ComponentOf<HexringController> {
public:
    static constexpr const char* TurnTweenId = "hexring";
    static constexpr float TurnDelaySeconds = 0.1f;
    static constexpr float TurnSeconds = 0.1f;
    static constexpr float QuarterTurnDegrees = -90.0f;

    // The part that turns.
    engine::Ref<engine::GameObject> rotationRef;
    // In the order the ring presents them; holder i shows order i.
    std::vector<engine::Ref<SpellHolder>> spellHolders;
    engine::Ref<engine::GameObject> spellBookUI;

    static constexpr auto fields() {
        using S = HexringController;
        return std::make_tuple(engine::field("rotationRef", &S::rotationRef),
                               engine::field("spellHolders", &S::spellHolders),
                               engine::field("spellBookUI", &S::spellBookUI));
    }

    // 1 at fire rate 0, 2 at the fire-rate bound, more above it: the ring's, the holders' and the
    // preview's durations are divided by it.
    static float TimeScale();

    int SpellHolderIndex() const { return _spellHolderIndex; }

    void SetActiveHolder(int index, bool active);
    void ActiveAllHolders();
    void RotateCircle();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void OnPreviewBullet();
    void OnThrewBullet() { RotateCircle(); }
    void SpellOrdersChanged();
    void OnTurned();
    void SelectCurrent();
    SpellHolder* HolderAt(int index) const;

    int _spellHolderIndex = 0;
};

}  // namespace hexring
