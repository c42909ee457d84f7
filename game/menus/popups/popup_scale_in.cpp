/*
 * Plays a panel's opening animation on every enable and puts the panel back to its finished look
 * on disable. onEnable sets the start values, then starts two tweens of equal length. Their
 * handles are kept so that onDisable can stop them.
 */
#include "game/menus/popups/popup_scale_in.h"

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace hexring {
namespace {

const engine::ComponentType<PopupScaleIn> componentType("PopupScaleIn");

}  // namespace

void PopupScaleIn::onEnable() {
    engine::GameObject* grown = panel.get();
    if (!grown) {
        engine::Log::error(gameObject().name() + ": the popup has no panel to scale in");
        return;
    }
    grown->transform().setLocalScale(engine::Vector3::one() * StartScale);
    // OutBack runs a little past full size before it settles at 1.
    _scale = engine::Tweens::scale(*grown, 1.0f, Seconds).setEase(engine::Ease::OutBack).setUnscaled();
    if (engine::CanvasGroup* group = fade.get()) {
        group->setAlpha(0.0f);
        // The callback holds a reference of its own and checks it at each step, so a group
        // destroyed during the fade is not written to.
        engine::Ref<engine::CanvasGroup> target = fade;
        _alpha = engine::Tweens::value(0.0f, 1.0f, Seconds, [target](float a) {
                     if (auto* g = target.get()) g->setAlpha(a);
                 })
                     .setOwner(*group)
                     .setUnscaled();
    }
}

// Closed mid-way, it opens next time from the start, not from where it stopped.
void PopupScaleIn::onDisable() {
    // Killed before the resets below, or a running tween could overwrite them.
    _scale.kill();
    _alpha.kill();
    if (engine::GameObject* grown = panel.get()) grown->transform().setLocalScale(engine::Vector3::one());
    if (engine::CanvasGroup* group = fade.get()) group->setAlpha(1.0f);
}

}  // namespace hexring
