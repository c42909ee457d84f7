/*
 * Activates the one list entry that matches a glove index and deactivates the others. The index
 * comes from the stored preference in awake and from the UnlockGloves signal after that.
 */
#include "game/run/combat/glove_activator.h"

#include <algorithm>
#include <cstdint>

#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/player_signals.h"

namespace hexring {
namespace {

const engine::ComponentType<GloveActivator> componentType("GloveActivator");

using GloveHandler = engine::Delegate<void(int)>;

}  // namespace

void GloveActivator::awake() {
    PlayerSignals::UnlockGloves.add(GloveHandler::bind<&GloveActivator::UnlockGloves>(*this));
    const int saved = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::GloveIndexInt,
                                                                     PlayerPrefsKeys::GloveIndexDefault);
    // Any stored index but the default takes the same path as the signal. The default hides every
    // object, entry 0 included.
    if (saved != PlayerPrefsKeys::GloveIndexDefault) return UnlockGloves(saved);
    for (const auto& object : objects) {
        if (auto* glove = object.get()) glove->setActive(false);
    }
}

void GloveActivator::onDestroy() {
    PlayerSignals::UnlockGloves.remove(GloveHandler::bind<&GloveActivator::UnlockGloves>(*this));
}

void GloveActivator::UnlockGloves(int gloveIndex) {
    // With an empty list `last` would be -1, below the lower bound, which std::clamp does not
    // allow.
    if (objects.empty()) return;
    const auto last = static_cast<std::int64_t>(objects.size()) - 1;
    // The sum is done in 64 bits so that the largest int cannot overflow. With 4 objects, glove 1
    // shows entry 2, glove 9 entry 3 and glove -5 entry 0.
    const auto shown = static_cast<std::size_t>(std::clamp(std::int64_t{gloveIndex} + 1, std::int64_t{0}, last));
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (auto* glove = objects[i].get()) glove->setActive(i == shown);
    }
}

}  // namespace hexring
