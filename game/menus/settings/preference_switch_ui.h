#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "game/menus/widgets/sprite_switchable.h"

namespace hexring {

// A settings switch over a saved on/off key (absent reads on): a tap flips the key, applies it and
// shows it. The kinds say which key and what it switches.
class PreferenceSwitchUI : public engine::Component {
public:
    engine::Ref<SpriteSwitchable> spriteSwitchable;
    engine::Ref<engine::Button> click;

    static constexpr auto switchFields() {
        using S = PreferenceSwitchUI;
        return std::make_tuple(engine::field("spriteSwitchable", &S::spriteSwitchable), engine::field("click", &S::click));
    }

    bool IsOn() const;
    void UpdateVisuals();
    void OnClick();

protected:
    virtual const char* Key() const = 0;
    virtual int DefaultValue() const = 0;
    virtual void Apply(bool on) = 0;

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    int Saved() const;
};

}  // namespace hexring
