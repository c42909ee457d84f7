/*
 * Marks rects as driven by a layout component and keeps one entry per rect and driver, so clear()
 * can take the marks off again.
 */
#include "engine/ui/driven_rect_tracker.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void DrivenRectTracker::add(const Object& driver, RectTransform& rect, unsigned properties) {
    rect.addDriven(driver, properties);
    for (const auto& e : _entries) {
        if (e.rect.get() == &rect && e.driver == &driver) return;
    }
    _entries.push_back({Ref<RectTransform>(rect), &driver});
}

void DrivenRectTracker::clear() {
    for (const auto& e : _entries) {
        // A rect whose Ref now reads null is skipped.
        if (RectTransform* rt = e.rect.get()) rt->removeDriven(*e.driver);
    }
    _entries.clear();
}

}  // namespace engine
