/*
 * Declares a component whose list of bound calls is exposed to the engine as the field onStarted,
 * so the calls can come from data instead of code.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/scene/component_of.h"
#include "game/run/bound_call.h"

namespace hexring {

// Runs its calls at every run start.
class StartGameListener : public engine::ComponentOf<StartGameListener> {
public:
    std::vector<BoundCall> onStarted;

    static constexpr auto fields() { return std::make_tuple(engine::field("onStarted", &StartGameListener::onStarted)); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void Started();
};

}  // namespace hexring
