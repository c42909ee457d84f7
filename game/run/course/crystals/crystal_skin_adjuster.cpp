/*
 * Picks the crystal's look from the accepted-offer counter, once in awake and again at each
 * EvolveCrystals signal. InteractableCrystal hears the same signal but waits a frame before it
 * reads its groups, so the swap is done by then.
 */
#include "game/run/course/crystals/crystal_skin_adjuster.h"

#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/course/environment_skins.h"

namespace hexring {
namespace {

const engine::ComponentType<CrystalSkinAdjuster> componentType("CrystalSkinAdjuster");

using Handler = engine::Delegate<void()>;

}  // namespace

void CrystalSkinAdjuster::awake() {
    AdjustSkin();
    PlayerSignals::EvolveCrystals.add(Handler::bind<&CrystalSkinAdjuster::AdjustSkin>(*this));
}

// The delegate must name the same method and object as the one added in awake; left in place, the
// signal would call into a destroyed component.
void CrystalSkinAdjuster::onDestroy() {
    PlayerSignals::EvolveCrystals.remove(Handler::bind<&CrystalSkinAdjuster::AdjustSkin>(*this));
}

void CrystalSkinAdjuster::AdjustSkin() {
    EnvironmentSkins::ShowAll(allSkins, &CrystalSkin::gameObjects, &CrystalSkin::environment,
                              PlayerPrefsKeys::CrystalOfferAcceptCurrent(), "the crystal " + gameObject().name());
}

}  // namespace hexring
