// The two editor hooks of the level flow.
#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/bound_calls.h"
#include "game/run/level_awake_listener.h"
#include "game/run/start_game_listener.h"

namespace hexring {
namespace {

const engine::ComponentType<LevelAwakeListener> awakeType("LevelAwakeListener");
const engine::ComponentType<StartGameListener> startType("StartGameListener");

using Handler = engine::Delegate<void()>;

}  // namespace

// Compares the saved level number once, at creation. A level number that changes later does not
// run the calls, and the default stands in while nothing has been saved.
void LevelAwakeListener::awake() {
    const int shown = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::VirtualLevelInt,
                                                                     PlayerPrefsKeys::VirtualLevelDefault);
    if (shown == targetLevel) BoundCalls::Invoke(awakeAction);
}

void StartGameListener::awake() {
    // Subscribed from awake until onDestroy, so the calls run at each start of the game in
    // between, not just the first.
    GameSignals::StartGameAction.add(Handler::bind<&StartGameListener::Started>(*this));
}

void StartGameListener::onDestroy() {
    // Binds the same method and object as awake did, so the signal can find the entry; left in
    // place, it would call into a destroyed listener.
    GameSignals::StartGameAction.remove(Handler::bind<&StartGameListener::Started>(*this));
}

void StartGameListener::Started() { BoundCalls::Invoke(onStarted); }

}  // namespace hexring
