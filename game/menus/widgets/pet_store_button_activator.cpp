/*
 * Decides once, in awake, whether the pet store is still locked. The saved level is compared with
 * an offer level from the pet configuration, and a missing configuration or an empty list leaves
 * the object as it stands. When locked, the unlock text is filled in and shown, then a tab is
 * disabled a frame later and any other object is hidden at once.
 */
#include "game/menus/widgets/pet_store_button_activator.h"

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/menus/navbar/i_nav_bar_button.h"
#include "game/menus/widgets/format_caption.h"

namespace hexring {
namespace {

const engine::ComponentType<PetStoreButtonActivator> componentType("PetStoreButtonActivator");

}  // namespace

void PetStoreButtonActivator::awake() {
    const PetRemoteConfig* pets = config.get();
    if (!pets) {
        engine::Log::error(gameObject().name() + " has no pet configuration (" + config.path() + "); the pet store stays open");
        return;
    }
    const PetProperties properties = pets->RemoteProperties();
    if (properties.pets.empty()) {
        engine::Log::error("The pet configuration lists no pets; the pet store stays open");
        return;
    }
    // The first entry counts, not the lowest level, so the order of the list matters.
    const int offerLevel = properties.pets.front().offerLevel;
    const int shownLevel = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::VirtualLevelInt,
                                                                          PlayerPrefsKeys::VirtualLevelDefault);
    // With an offer level of 5, a saved 5 is already open, while 4 goes on to show "Reach at Level
    // 5".
    if (shownLevel >= offerLevel) return;

    if (engine::Text* text = m_UnlockInfoText.get()) {
        text->setText(FormatCaption(UnlockFormat, offerLevel));
        text->gameObject().setActive(true);
    }
    if (getComponent<INavBarButton>()) kelvaro::ExtTask::NoWait(DisableTab());
    else gameObject().setActive(false);
}

engine::Task<> PetStoreButtonActivator::DisableTab() {
    co_await kelvaro::ExtTask::WaitFrames(1);
    // Looked up again after the wait, not carried across it.
    if (INavBarButton* tab = getComponent<INavBarButton>()) tab->SetInteractable(false);
}

}  // namespace hexring
