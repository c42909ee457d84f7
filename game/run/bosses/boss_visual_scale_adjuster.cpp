/*
 * Scales the boss by the player's remaining distance to the end of the finish field. The
 * component's enabled flag is the state: update works while it is set, a short field or the start
 * of the fight clears it, and the FinishAdjusted signal sets it again.
 */
#include "game/run/bosses/boss_visual_scale_adjuster.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/player/player_controller.h"

namespace hexring {
namespace {

const engine::ComponentType<BossVisualScaleAdjuster> componentType("BossVisualScaleAdjuster");

using StateHandler = engine::Delegate<void(StateEnum, StateEnum)>;
using Handler = engine::Delegate<void()>;

}  // namespace

void BossVisualScaleAdjuster::awake() {
    GameSignals::stateChange.add(StateHandler::bind<&BossVisualScaleAdjuster::StateChange>(*this));
    GameSignals::FinishAdjusted.add(Handler::bind<&BossVisualScaleAdjuster::FinishAdjusted>(*this));
}

void BossVisualScaleAdjuster::onDestroy() {
    // Removal binds the same method and object as awake did, so the delegates match and no signal
    // keeps a call into a destroyed component.
    GameSignals::stateChange.remove(StateHandler::bind<&BossVisualScaleAdjuster::StateChange>(*this));
    GameSignals::FinishAdjusted.remove(Handler::bind<&BossVisualScaleAdjuster::FinishAdjusted>(*this));
}

void BossVisualScaleAdjuster::FinishAdjusted() { setEnabled(true); }

void BossVisualScaleAdjuster::update() {
    const PlayerController* player = PlayerSignals::GetPlayerController();
    if (!player) return;
    const engine::Vector2 range = GameSignals::GetFinishLayerZRange();
    const float length = std::fabs(range.y - range.x);
    // Switching off here spares further checks until the next FinishAdjusted. With a positive
    // minimum it also keeps the division below from a zero length.
    if (length < minDistanceToWork) {
        setEnabled(false);
        return;
    }
    // With a range of (100, 150) and the player at z 120, t is 30 / 50 = 0.6, and a minMaxScale of
    // (1, 2) gives 1.6. At z 60 the ratio is 1.8, held to 1, so the far scale applies.
    const float t = std::min(std::fabs(range.y - player->transform().position().z) / length, 1.0f);
    const float scale = engine::Mathf::lerp(minMaxScale.x, minMaxScale.y, t);
    transform().setLocalScale({scale, scale, scale});
}

void BossVisualScaleAdjuster::StateChange(StateEnum, StateEnum newState) {
    // If update already switched itself off for a short field, the scale stays untouched here too.
    if (newState != StateEnum::BossState || !enabled()) return;
    setEnabled(false);
    transform().setLocalScale({minMaxScale.x, minMaxScale.x, minMaxScale.x});
}

}  // namespace hexring
