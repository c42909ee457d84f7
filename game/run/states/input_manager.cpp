/*
 * Owns one object per playable game state and forwards frame updates and pointer events to the
 * current one. SetState checks the target, ends the current state, starts the next and then raises
 * stateChange, which PlayerController hears.
 */
#include "game/run/states/input_manager.h"

#include <string>

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/ui/event_system.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/states/boss_state.h"
#include "game/run/states/empty_state.h"
#include "game/run/states/finish_state.h"
#include "game/run/states/run_state.h"

namespace hexring {
namespace {

const engine::ComponentType<InputManager> componentType("InputManager");

}  // namespace

void InputManager::awake() {
    _allStates.clear();
    _allStates.emplace(StateEnum::EmptyState, std::make_unique<EmptyState>());
    _allStates.emplace(StateEnum::RunState, std::make_unique<RunState>());
    _allStates.emplace(StateEnum::FinishState, std::make_unique<FinishState>());
    // The joystick reference is copied here, so it must be set before awake.
    _allStates.emplace(StateEnum::BossState, std::make_unique<BossState>(joystick));
    if (auto* events = engine::EventSystem::tryCurrent()) events->setMultiTouchEnabled(false);
    // This extra EmptyState is not in the map, so CurrentStateEnum gives None until the first
    // switch, and a first switch to EmptyState still counts as a change and runs in full.
    _initialState = std::make_unique<EmptyState>();
    _currentState = _initialState.get();
}

State* InputManager::GetState(StateEnum stateEnum) const {
    auto it = _allStates.find(stateEnum);
    return it == _allStates.end() ? nullptr : it->second.get();
}

StateEnum InputManager::CurrentStateEnum() const {
    for (const auto& [key, state] : _allStates) {
        if (state.get() == _currentState) return key;
    }
    return StateEnum::None;
}

void InputManager::SetState(StateEnum stateEnum, bool forceStart) {
    State* next = GetState(stateEnum);
    // None has no entry, so an unparsable name passed to the text overload ends here with the
    // current state kept.
    if (!next) {
        engine::Log::error(EnumText(stateEnum) + " - State Not Exist!");
        return;
    }
    if (_currentState) _currentState->OnExit();
    if (next == _currentState && !forceStart) return;
    // Read before the pointer moves on, because the lookup goes by the current object.
    const StateEnum old = CurrentStateEnum();
    _currentState = next;
    _currentState->OnStart();
    // Raised last, so listeners find the new state already started and current. A forced restart
    // reports the same state as old and new.
    GameSignals::stateChange.raise(old, stateEnum);
}

void InputManager::SetState(std::string_view stateName) { SetState(StringToEnum(stateName), false); }

StateEnum InputManager::StringToEnum(std::string_view name) {
    return ParseEnum<StateEnum>(name, true).value_or(StateEnum::None);
}

void InputManager::update() {
    if (_currentState) _currentState->OnUpdate();
}

engine::PointerEventMask InputManager::pointerEvents() const {
    return engine::PointerEventType::Down | engine::PointerEventType::Up | engine::PointerEventType::Drag |
           engine::PointerEventType::EndDrag;
}

void InputManager::onPointerDown(engine::PointerEventData& eventData) {
    if (_currentState) _currentState->OnPointerDown(eventData);
}

void InputManager::onPointerUp(engine::PointerEventData& eventData) {
    if (_currentState) _currentState->OnPointerUp(eventData);
}

void InputManager::onDrag(engine::PointerEventData& eventData) {
    if (_currentState) _currentState->OnDrag(eventData);
}

void InputManager::onEndDrag(engine::PointerEventData& eventData) {
    if (_currentState) _currentState->OnEndDrag(eventData);
}

}  // namespace hexring
