#pragma once

#include <tuple>
#include <vector>

#include "engine/scene/component_of.h"
#include "game/run/cameras/environment_map.h"

namespace hexring {

// Shows the scenery of the current boss's environment at every level creation and hides the rest.
class EnvironmentSwapper : public engine::ComponentOf<EnvironmentSwapper> {
public:
    std::vector<EnvironmentMap> environments;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("environments", &EnvironmentSwapper::environments));
    }

    void LevelCreated();

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace hexring
