#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <tuple>

#include "core/mono_singleton.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/pointer_handler.h"
#include "game/foundation/signals/state_enum.h"
#include "game/run/states/joystick.h"
#include "game/run/states/state.h"

namespace hexring {

// Owns the run's state machine and sits on the full-screen input surface: the current state hears
// the frame update and the surface's pointer events. One per game scene.
class InputManager : public engine::ComponentOf<InputManager, kelvaro::MonoSingleton<InputManager>>,
                     public engine::PointerHandler {
public:
    engine::Ref<Joystick> joystick;

    static constexpr auto fields() { return std::make_tuple(engine::field("joystick", &InputManager::joystick)); }

    // Exits the current state and starts the new one; a repeat of the current state only exits
    // it, unless forced. An unknown state is logged and changes nothing.
    void SetState(StateEnum stateEnum, bool forceStart = false);
    // By enumerator name, ignoring case.
    void SetState(std::string_view stateName);
    // None while the current state is not one of the table's.
    StateEnum CurrentStateEnum() const;
    State* currentState() const { return _currentState; }
    // Null for None or an unknown value.
    State* GetState(StateEnum stateEnum) const;

    static StateEnum StringToEnum(std::string_view name);

    engine::PointerEventMask pointerEvents() const override;
    void onPointerDown(engine::PointerEventData& eventData) override;
    void onPointerUp(engine::PointerEventData& eventData) override;
    void onDrag(engine::PointerEventData& eventData) override;
    void onEndDrag(engine::PointerEventData& eventData) override;

protected:
    void awake() override;
    void update() override;

private:
    std::map<StateEnum, std::unique_ptr<State>> _allStates;
    // What a scene starts in: a state of its own that is in no table, so it reports None.
    std::unique_ptr<State> _initialState;
    State* _currentState = nullptr;
};

}  // namespace hexring
