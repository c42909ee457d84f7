/*
 * Declares a button whose state lives in _isActive and is mirrored to a sprite, a preference and
 * an event. start() runs Init, which loads the state; Toggle then flips it through SetOnOff.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event.h"

namespace hexring {

// An on/off button kept under its own saved key (absent reads on).
class ToggleButton : public engine::ComponentOf<ToggleButton> {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> btnImage;
    std::string onSprite;
    std::string offSprite;
    // Two buttons given the same key share one saved value, but neither sees the other's change
    // until it runs Init again.
    std::string prefsName;
    engine::UiEvent<bool> onToggle;

    static constexpr auto fields() {
        using S = ToggleButton;
        return std::make_tuple(engine::field("button", &S::button), engine::field("btnImage", &S::btnImage),
                               engine::field("onSprite", &S::onSprite), engine::field("offSprite", &S::offSprite),
                               engine::field("prefsName", &S::prefsName));
    }

    bool IsActive() const { return _isActive; }
    void Init();
    void SetOnOff(bool active);
    void Toggle() { SetOnOff(!_isActive); }

protected:
    void start() override { Init(); }
    void onDestroy() override;

private:
    // False until Init has read the preference, whatever was saved.
    bool _isActive = false;
};

}  // namespace hexring
