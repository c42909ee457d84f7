/*
 * Decides once, at start, whether a trial gate stays in the level, and turns the player's first
 * entry into a single Claim. A gate that stays moves the player to the start position and then
 * runs Shown; a hidden one does neither.
 */
#include "game/run/course/gates/offer_gate_base.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/player/player_controller.h"

namespace hexring {

void OfferGateBase::start() {
    const std::optional<int> offerLevel = OfferLevel();
    if (!offerLevel) {
        engine::Log::error("The trial gate " + gameObject().name() + " has no offer level to stand for; it is hidden");
        gameObject().setActive(false);
        return;
    }
    const int shown = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::VirtualLevelInt,
                                                                     PlayerPrefsKeys::VirtualLevelDefault);
    // An offer level of 5 keeps the gate only when the saved value is 4; a saved 3 or 5 hides it.
    if (*offerLevel != shown + 1) {
        gameObject().setActive(false);
        return;
    }
    if (PlayerController* player = PlayerSignals::GetPlayerController()) {
        player->transform().setPosition({0.0f, 0.0f, PlayerStartZ});
    } else {
        engine::Log::warning("The trial gate " + gameObject().name() + " found no player to move to its start");
    }
    Shown();
}

void OfferGateBase::InteractEnter() {
    if (_interacted) return;
    // Set before Claim, so an entry that arrives while Claim is running cannot claim again.
    _interacted = true;
    Claim();
}

engine::Task<bool> OfferGateBase::InteractWithBullet(BulletArgs) { co_return true; }

}  // namespace hexring
