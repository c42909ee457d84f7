/*
 * Turns queued pointer input into handler calls. The public pointer methods only append to a
 * queue; in the Input phase processQueued hands each entry to press, move or release. Those three
 * share the _pointers table: press adds an entry, move updates it and release takes it out, so a
 * move or release for an id without an entry does nothing. The press and drag targets are settled
 * at press time, by raycasting to the topmost hit and walking up its parents to an object with an
 * enabled handler.
 */
#include "engine/ui/event_system.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/engine_local.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
namespace {

// The cast goes sideways from Component to PointerHandler, so a component takes events by also
// deriving from PointerHandler, and handles() then narrows the kinds.
bool takes(const Component& c, PointerEventType type) {
    if (c.isDestroyed() || !c.isActiveAndEnabled()) return false;
    auto* handler = dynamic_cast<const PointerHandler*>(&c);
    return handler && handler->handles(type);
}

void call(PointerHandler& handler, PointerEventType type, PointerEventData& data) {
    switch (type) {
        case PointerEventType::Down: handler.onPointerDown(data); break;
        case PointerEventType::Up: handler.onPointerUp(data); break;
        case PointerEventType::Click: handler.onPointerClick(data); break;
        case PointerEventType::BeginDrag: handler.onBeginDrag(data); break;
        case PointerEventType::Drag: handler.onDrag(data); break;
        case PointerEventType::EndDrag: handler.onEndDrag(data); break;
    }
}

bool finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

EventSystem::EventSystem(Engine& engine) : _engine(engine) {}

void EventSystem::attach(const std::shared_ptr<EventSystem>& self) {
    // Capturing `self` by value keeps the system alive: EngineLocal holds it weakly, so without
    // this copy it would be gone once tryGet's own pointer went out of scope.
    _engine.addPhaseHandler(FramePhase::Input, [self] { self->processQueued(); });
}

EventSystem* EventSystem::tryCurrent() { return EngineLocal<EventSystem>::tryGet(); }

EventSystem& EventSystem::current() {
    if (auto* system = tryCurrent()) return *system;
    throw std::logic_error("no Engine exists, so there is no EventSystem");
}

void EventSystem::setDragThreshold(float threshold) {
    // Zero is accepted: no distance is below it, so the first move after a press on something
    // draggable begins the drag.
    if (!(std::isfinite(threshold) && threshold >= 0.0f)) {
        Log::error("Drag threshold " + std::to_string(threshold) + " refused");
        return;
    }
    _dragThreshold = threshold;
}

void EventSystem::pointerDown(Vector2 position, int pointerId) {
    if (!finite(position)) {
        Log::error("A pointer press at a point that is not finite is ignored");
        return;
    }
    _queue.push_back({Kind::Down, position, true, pointerId});
}

void EventSystem::pointerMove(Vector2 position, int pointerId) {
    if (!finite(position)) {
        Log::error("A pointer move to a point that is not finite is ignored");
        return;
    }
    _queue.push_back({Kind::Move, position, true, pointerId});
}

void EventSystem::pointerUp(int pointerId) { _queue.push_back({Kind::Up, {}, false, pointerId}); }

void EventSystem::pointerUp(Vector2 position, int pointerId) {
    if (!finite(position)) {
        Log::error("A pointer release at a point that is not finite is taken at the last point");
        // The release is kept, unlike a bad press or move: dropping it would leave the pointer in
        // the table, and under single touch that blocks every other pointer.
        pointerUp(pointerId);
        return;
    }
    _queue.push_back({Kind::Up, position, true, pointerId});
}

void EventSystem::processQueued() {
    // Handlers may queue more input; that waits for the next frame.
    std::vector<Input> batch;
    batch.swap(_queue);
    for (const Input& in : batch) {
        World::guarded([&] {
            switch (in.kind) {
                case Kind::Down: press(in.position, in.pointerId); break;
                case Kind::Move: move(in.position, in.pointerId); break;
                case Kind::Up:
                    if (in.hasPosition) {
                        // A release where the pointer already is adds no move.
                        auto it = _pointers.find(in.pointerId);
                        // The move runs first so the travel counts before the click is judged.
                        // With a threshold of 10, a press at x 0 on a draggable object and a
                        // release at x 30 with no move between still begins a drag, and so does
                        // not click.
                        if (it != _pointers.end() && it->second.position != in.position) move(in.position, in.pointerId);
                    }
                    release(in.pointerId);
                    break;
            }
        });
    }
}

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 point) const {
    Canvas::refreshAll();
    std::vector<RaycastResult> out;
    const auto order = Canvas::drawOrder();
    // Canvases are asked in reverse draw order, so hits on the one drawn last come first; topHit
    // relies on that when it takes the front.
    for (auto it = order.rbegin(); it != order.rend(); ++it) (*it)->raycast(point, out);
    return out;
}

RaycastResult EventSystem::topHit(Vector2 point) const {
    auto hits = raycastAll(point);
    return hits.empty() ? RaycastResult{} : hits.front();
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

bool EventSystem::execute(GameObject& target, PointerEventType type, PointerEventData& data) {
    // Handlers may add or remove components; take the list first.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target.components()) {
        if (takes(*c, type)) handlers.emplace_back(*c);
    }
    for (const auto& ref : handlers) {
        Component* c = ref.get();
        // Checked again because a handler called earlier in this loop may have disabled or removed
        // this one. The result below still counts it, since it tells whether the target had
        // handlers when the event arrived.
        if (!c || !c->isActiveAndEnabled()) continue;
        World::guarded([&] { call(*dynamic_cast<PointerHandler*>(c), type, data); });
    }
    return !handlers.empty();
}

GameObject* EventSystem::getEventHandler(GameObject& start, PointerEventType type) {
    for (GameObject* o = &start; o; o = o->parent()) {
        // An inactive object is passed over, not the end of the search: its parent may still be
        // active.
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            if (takes(*c, type)) return o;
        }
    }
    return nullptr;
}

GameObject* EventSystem::executeHierarchy(GameObject& start, PointerEventType type, PointerEventData& data) {
    GameObject* handler = getEventHandler(start, type);
    if (handler) execute(*handler, type, data);
    return handler;
}

void EventSystem::press(Vector2 position, int pointerId) {
    if (_pointers.count(pointerId)) release(pointerId);  // a press we never saw end
    // The ignored pointer gets no entry, so its later moves and release do nothing either, even if
    // the first pointer has gone up by then.
    if (!_multiTouch && !_pointers.empty()) return;      // single touch: the first pointer rules
    PointerEventData& data = _pointers[pointerId];
    data = PointerEventData{};
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = position;
    data.pressTime = _engine.clock().unscaledTime();
    data.pressed = true;
    data.eligibleForClick = true;
    data.pointerCurrentRaycast = topHit(position);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();
    // A press on nothing keeps its entry: the pointer reads as pressed, and under single touch it
    // still holds off others.
    if (!hit) return;
    data.rawPointerPress = Ref<GameObject>(*hit);
    GameObject* taker = executeHierarchy(*hit, PointerEventType::Down, data);
    // The down handler may have removed what was hit.
    if (!taker && !hit->isDestroyed()) taker = getEventHandler(*hit, PointerEventType::Click);
    // Looked up afresh, since the down handler has run and the entry may no longer be there.
    if (auto it = _pointers.find(pointerId); it != _pointers.end()) {
        it->second.pointerPress = Ref<GameObject>(taker);
        // Found separately from the press, so the two can differ: with a click handler on a child
        // and a drag handler on its parent, the child takes the press and the parent the drag.
        if (!hit->isDestroyed()) it->second.pointerDrag = Ref<GameObject>(getEventHandler(*hit, PointerEventType::Drag));
    }
}

void EventSystem::move(Vector2 position, int pointerId) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    PointerEventData& data = it->second;
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = topHit(position);
    GameObject* dragTarget = data.pointerDrag.get();
    if (!dragTarget) return;
    if (!data.dragging) {
        // Measured from the press point, while delta is measured from the last event. With a
        // threshold of 10, moves to x 6 and then x 12 from a press at 0 begin the drag at the
        // second, with a delta of 6.
        if ((position - data.pressPosition).magnitude() < _dragThreshold) return;
        execute(*dragTarget, PointerEventType::BeginDrag, data);
        // Set after the call, so begin-drag handlers still see `dragging` false.
        data.dragging = true;
        data.eligibleForClick = false;
        GameObject* pressTarget = data.pointerPress.get();
        if (pressTarget && pressTarget != dragTarget) {
            execute(*pressTarget, PointerEventType::Up, data);
            // Forgetting the press here keeps release() from sending this object a second up. When
            // one object takes both press and drag, it keeps the press and gets its up at the
            // release.
            data.pointerPress.reset();
            data.rawPointerPress.reset();
        }
    }
    // Read again because the begin-drag handler may have destroyed the target.
    if (GameObject* target = data.pointerDrag.get()) execute(*target, PointerEventType::Drag, data);
}

void EventSystem::release(int pointerId) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    // Out of the table first, so a handler that presses again starts afresh.
    PointerEventData data = std::move(it->second);
    _pointers.erase(it);
    data.delta = {};
    // Cast again at the last position, as what lies under a still pointer may have changed since
    // its last event.
    data.pointerCurrentRaycast = topHit(data.position);
    data.pressed = false;
    GameObject* pressTarget = data.pointerPress.get();
    if (pressTarget) execute(*pressTarget, PointerEventType::Up, data);
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    GameObject* clickTarget = over ? getEventHandler(*over, PointerEventType::Click) : nullptr;
    // Read again after the up handler, which may have destroyed the object; a click then goes
    // nowhere.
    pressTarget = data.pointerPress.get();
    if (data.eligibleForClick && pressTarget && pressTarget == clickTarget) {
        data.clickCount = 1;
        data.clickTime = _engine.clock().unscaledTime();
        execute(*pressTarget, PointerEventType::Click, data);
    }
    if (data.dragging) {
        if (GameObject* dragTarget = data.pointerDrag.get()) execute(*dragTarget, PointerEventType::EndDrag, data);
    }
}

}  // namespace engine
