#pragma once

#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_event_mask.h"
#include "engine/ui/pointer_event_type.h"

namespace engine {

// A component that takes pointer events derives from this beside Component and names the events
// it takes; the event system walks past it for the others, on to the next handler up the tree.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual PointerEventMask pointerEvents() const = 0;
    bool handles(PointerEventType type) const { return pointerEvents().has(type); }

    virtual void onPointerDown(PointerEventData&) {}
    virtual void onPointerUp(PointerEventData&) {}
    virtual void onPointerClick(PointerEventData&) {}
    virtual void onBeginDrag(PointerEventData&) {}
    virtual void onDrag(PointerEventData&) {}
    virtual void onEndDrag(PointerEventData&) {}
};

}  // namespace engine
