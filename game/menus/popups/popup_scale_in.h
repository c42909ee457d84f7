#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace hexring {

// A popup's panel grows in from 0.8 and fades in each time the popup opens, on the unscaled
// clock: popups also open while the game is paused.
class PopupScaleIn : public engine::ComponentOf<PopupScaleIn> {
public:
    static constexpr float StartScale = 0.8f;
    static constexpr float Seconds = 0.2f;

    engine::Ref<engine::GameObject> panel;
    // The panel's own group: the popup stack shows and hides through the popup's.
    engine::Ref<engine::CanvasGroup> fade;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("panel", &PopupScaleIn::panel), engine::field("fade", &PopupScaleIn::fade));
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Tween _scale;
    engine::Tween _alpha;
};

}  // namespace hexring
