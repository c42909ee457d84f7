#pragma once

#include <tuple>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"

namespace hexring {

class InterLayerBase;

// Puts every level in the empty state before its first frame, starts the run on the tap to play
// and keeps the spell-slot layers ahead of the player, nearest first. One per game scene.
class GameManager : public engine::ComponentOf<GameManager, kelvaro::MonoSingleton<GameManager>> {
public:
    static constexpr auto fields() { return std::tuple<>(); }

    void StartGame();
    // Once per layer; the list is re-sorted by world z.
    void RegisterInterLayer(InterLayerBase& layer);
    void UnregisterInterLayer(InterLayerBase& layer);

    // Ordered by world z as of the last change, nearest first.
    const std::vector<engine::Ref<InterLayerBase>>& interLayers() const { return _interLayers; }

protected:
    void start() override;

private:
    void Sort();

    std::vector<engine::Ref<InterLayerBase>> _interLayers;
};

}  // namespace hexring
