/*
 * Chooses the skin a spell book shows and has the book letter it. awake finds the book on the same
 * object, dresses it once and subscribes AdjustSkin to EvolveSpellScrolls, which repeats the work
 * until onDestroy unsubscribes. A missing book is logged, and the skins are still switched.
 */
#include "game/run/course/books/spell_scroll_skin_adjuster.h"

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/course/environment_skins.h"

namespace hexring {
namespace {

const engine::ComponentType<SpellScrollSkinAdjuster> componentType("SpellScrollSkinAdjuster");

using Handler = engine::Delegate<void()>;

}  // namespace

void SpellScrollSkinAdjuster::awake() {
    if (auto* book = getComponent<InteractableSpellBookBase>())
        _interactable = engine::Ref<InteractableSpellBookBase>(*book);
    else
        engine::Log::error("The skins of " + gameObject().name() + " have no spell book beside them to letter");
    AdjustSkin();
    PlayerSignals::EvolveSpellScrolls.add(Handler::bind<&SpellScrollSkinAdjuster::AdjustSkin>(*this));
}

void SpellScrollSkinAdjuster::onDestroy() {
    PlayerSignals::EvolveSpellScrolls.remove(Handler::bind<&SpellScrollSkinAdjuster::AdjustSkin>(*this));
}

void SpellScrollSkinAdjuster::AdjustSkin() {
    const bool dressed = EnvironmentSkins::ShowAll(skinEnvPairs, &SkinEnvPair::skin, &SkinEnvPair::environment,
                                                   PlayerPrefsKeys::ScrollCapacityOfferAcceptCurrent(),
                                                   "the spell book " + gameObject().name());
    if (!dressed) return;
    // Init has to follow ShowAll, since it searches for the mesh by the active flags of the skins.
    // When nothing was dressed, the book keeps its present mesh and letters.
    if (InteractableSpellBookBase* book = _interactable.get()) book->Init();
}

}  // namespace hexring
