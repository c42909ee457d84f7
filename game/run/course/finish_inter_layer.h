#pragma once

#include <tuple>

#include "engine/scene/component_of.h"
#include "game/run/course/inter_layer_base.h"

namespace hexring {

// The entrance of the level-end field: entering it switches to the finish state. It belongs to
// the finish area, which outlives the scene, so it never joins the game manager's list.
class FinishInterLayer : public engine::ComponentOf<FinishInterLayer, InterLayerBase> {
public:
    static constexpr auto fields() { return std::tuple<>(); }

    void RegisterElement(ICollectable&, std::function<void()>) override {}
    bool TryUnregisterFirstElement(std::vector<ICollectable*>& elements, int count) override;
    void UnregisterAllElements() override {}
    void StartLayer() override;
    void EndLayer() override {}

protected:
    void start() override {}
    void onDisable() override {}
};

}  // namespace hexring
