/*
 * Gives UI tests a common base: builders for canvases, rectangles and images placed by their
 * centre, one simulated pointer per test, and a component that logs the pointer events reaching
 * it. A test builds its objects, drives the pointer and then compares the journal or the names
 * under a point with what it expects. Recorders write to a journal owned by the test, so several
 * can share one and show the order of events between them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_driver.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace ui_testing {

using Journal = std::vector<std::string>;

// Writes "<label>.<event>" for the pointer events it takes.
class PointerRecorder : public engine::Component, public engine::PointerHandler {
public:
    // The journal is held by reference and must stay alive for as long as pointer events can reach
    // this component.
    PointerRecorder(Journal& journal, std::string label, engine::PointerEventMask events)
        : _journal(journal), _label(std::move(label)), _events(events) {}

    // One entry per drag event, in order of arrival, so the sum is the distance reported.
    std::vector<engine::Vector2> dragDeltas;
    std::function<void()> onClick;

    // Tells the event system what this component takes. Leaving drags out lets a parent such as a
    // scroll view have them; the handlers themselves do not filter.
    engine::PointerEventMask pointerEvents() const override { return _events; }
    void onPointerDown(engine::PointerEventData&) override { note("down"); }
    void onPointerUp(engine::PointerEventData&) override { note("up"); }
    void onPointerClick(engine::PointerEventData&) override {
        note("click");
        // Optional, and calling an empty std::function would throw. It runs after the note, so
        // whatever it logs follows "click".
        if (onClick) onClick();
    }
    void onBeginDrag(engine::PointerEventData&) override { note("beginDrag"); }
    void onDrag(engine::PointerEventData& data) override {
        note("drag");
        dragDeltas.push_back(data.delta);
    }
    void onEndDrag(engine::PointerEventData&) override { note("endDrag"); }

private:
    void note(const char* what) { _journal.push_back(_label + "." + what); }

    Journal& _journal;
    std::string _label;
    engine::PointerEventMask _events;
};

// The six events that PointerRecorder has handlers for.
constexpr engine::PointerEventMask allPointerEvents = engine::PointerEventType::Down | engine::PointerEventType::Up |
                                      engine::PointerEventType::Click | engine::PointerEventType::BeginDrag |
                                      engine::PointerEventType::Drag | engine::PointerEventType::EndDrag;

// A fresh engine with a 1080 x 1920 screen, and builders for small UIs.
class UiTest : public testing_support::EngineFixture {
protected:
    engine::Canvas& canvas(const std::string& name = "canvas", int sortingOrder = 0) {
        return engine::Canvas::create(name, sortingOrder);
    }
    // A rectangle of `size` whose centre sits `center` from the parent's bottom-left corner.
    engine::RectTransform& box(engine::GameObject& parent, const std::string& name, engine::Vector2 center,
                               engine::Vector2 size) {
        auto& rt = engine::RectTransform::create(name, &parent);
        // With both anchors in the parent's corner, sizeDelta is the whole size and the position
        // counts from that corner. A centre of {540, 960} and a size of {400, 40} cover x 340 to
        // 740 and y 940 to 980.
        rt.setAnchors({0, 0}, {0, 0});
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(center);
        return rt;
    }
    // The same with an image that pointers hit.
    engine::Image& panel(engine::GameObject& parent, const std::string& name, engine::Vector2 center,
                         engine::Vector2 size) {
        // The image sits on the same object as the rectangle, so callers add further components
        // through its gameObject().
        return box(parent, name, center, size).gameObject().addComponent<engine::Image>();
    }
    // Keeps the order in which raycastAll reports its hits; the list is empty where nothing is
    // hit.
    std::vector<std::string> namesAt(engine::Vector2 point) {
        std::vector<std::string> names;
        for (const auto& hit : engine::EventSystem::current().raycastAll(point)) names.push_back(hit.gameObject->name());
        return names;
    }

    engine::PointerDriver& pointer() {
        // Built on first use, since the engine it needs is there only once SetUp has run. Later
        // calls return the same driver, so a press is still held when moveTo() and release()
        // follow.
        if (!_driver) _driver.emplace(e());
        return *_driver;
    }

    Journal journal;

private:
    std::optional<engine::PointerDriver> _driver;
};

}  // namespace ui_testing
