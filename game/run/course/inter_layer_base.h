#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/run/player/i_collectable.h"
#include "game/run/player/interface_ref.h"

namespace hexring {

// A stretch of course the player enters through a begin trigger and may leave through an end
// trigger. Layers register with the game manager, which hands collected items to the nearest.
class InterLayerBase : public engine::Component {
public:
    // The items registered into this layer.
    std::vector<InterfaceRef<ICollectable>> AllElements;
    // Raised when the layer starts.
    std::function<void()> OnLayerStarted;

    virtual void RegisterElement(ICollectable& element, std::function<void()> onComplete);
    // Hands out up to `count` items from the front; false when it gives none.
    virtual bool TryUnregisterFirstElement(std::vector<ICollectable*>& elements, int count) = 0;
    virtual void UnregisterAllElements() = 0;
    virtual void StartLayer();
    virtual void EndLayer() = 0;

protected:
    InterLayerBase() = default;

    // Joins the game manager's list before the first frame, and leaves it when disabled.
    void start() override;
    void onDisable() override;
};

}  // namespace hexring
