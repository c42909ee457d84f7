/*
 * Four pointer callbacks funnel into passOn, which casts the pointer's position against the UI
 * again and hands the same event data to the elements it hits. Nothing is kept between events, so
 * a release or a drag goes to what lies under the pointer at that moment, not to what took the
 * press.
 */
#include "game/menus/layout/custom_canvas_raycaster.h"

#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"

namespace hexring {
namespace {

const engine::ComponentType<CustomCanvasRaycaster> componentType("CustomCanvasRaycaster");

}  // namespace

engine::PointerEventMask CustomCanvasRaycaster::pointerEvents() const {
    return engine::PointerEventType::Down | engine::PointerEventType::Click | engine::PointerEventType::Up |
           engine::PointerEventType::Drag;
}

void CustomCanvasRaycaster::onPointerDown(engine::PointerEventData& data) { passOn(engine::PointerEventType::Down, data); }

void CustomCanvasRaycaster::onPointerClick(engine::PointerEventData& data) { passOn(engine::PointerEventType::Click, data); }

void CustomCanvasRaycaster::onPointerUp(engine::PointerEventData& data) { passOn(engine::PointerEventType::Up, data); }

void CustomCanvasRaycaster::onDrag(engine::PointerEventData& data) { passOn(engine::PointerEventType::Drag, data); }

void CustomCanvasRaycaster::passOn(engine::PointerEventType type, engine::PointerEventData& data) const {
    if (disable) return;
    engine::EventSystem* system = engine::EventSystem::tryCurrent();
    if (!system) return;
    // The hits are taken first; a handler may remove what lies under it, which then reads as gone.
    for (const engine::RaycastResult& hit : system->raycastAll(data.position)) {
        engine::GameObject* target = hit.gameObject.get();
        // The last test also leaves out this overlay itself, which the cast can hit; without it
        // the event would come straight back into passOn and recurse without end.
        if (!target || target->isDestroyed() || target->getComponent<CustomCanvasRaycaster>()) continue;
        engine::EventSystem::execute(*target, type, data);
    }
}

}  // namespace hexring
