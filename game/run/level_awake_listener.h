#pragma once

#include <tuple>
#include <vector>

#include "engine/scene/component_of.h"
#include "game/run/bound_call.h"

namespace hexring {

// Runs its calls when created, in the level whose shown number is its target only.
class LevelAwakeListener : public engine::ComponentOf<LevelAwakeListener> {
public:
    std::vector<BoundCall> awakeAction;
    int targetLevel = 0;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("awakeAction", &LevelAwakeListener::awakeAction),
                               engine::field("targetLevel", &LevelAwakeListener::targetLevel));
    }

protected:
    void awake() override;
};

}  // namespace hexring
