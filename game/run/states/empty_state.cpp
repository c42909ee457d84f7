/*
 * Entering this state only writes a log line; it changes nothing else.
 */
#include "game/run/states/empty_state.h"

#include "engine/log.h"

namespace hexring {

void EmptyState::OnStart() { engine::Log::info("Enter EmptyState"); }

}  // namespace hexring
