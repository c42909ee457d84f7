#pragma once

#include <tuple>

#include "engine/scene/component_of.h"
#include "engine/ui/pointer_handler.h"

namespace hexring {

// On an overlay: passes its presses, clicks, releases and drags on to every element under the
// pointer, not only the topmost, each through its own handler for that event (no climb to the
// parents). Overlays carrying one are skipped, so stacked overlays pass nothing to each other.
// While `disable` is set the overlay swallows the events.
class CustomCanvasRaycaster : public engine::ComponentOf<CustomCanvasRaycaster>, public engine::PointerHandler {
public:
    bool disable = false;

    static constexpr auto fields() { return std::make_tuple(engine::field("disable", &CustomCanvasRaycaster::disable)); }

    engine::PointerEventMask pointerEvents() const override;
    void onPointerDown(engine::PointerEventData& data) override;
    void onPointerClick(engine::PointerEventData& data) override;
    void onPointerUp(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;

private:
    void passOn(engine::PointerEventType type, engine::PointerEventData& data) const;
};

}  // namespace hexring
