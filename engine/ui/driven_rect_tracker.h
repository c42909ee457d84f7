#pragma once

#include <vector>

#include "engine/ref.h"

namespace engine {

class Object;
class RectTransform;

// A layout component's record of the rect transform properties it sets, so they read as driven
// (and not hand-edited) while it owns them. Cleared before each layout pass and when the owner goes.
class DrivenRectTracker {
public:
    DrivenRectTracker() = default;
    DrivenRectTracker(const DrivenRectTracker&) = delete;
    DrivenRectTracker& operator=(const DrivenRectTracker&) = delete;
    ~DrivenRectTracker() { clear(); }

    // `properties`: DrivenProperties flags; None records the rect with nothing driven.
    void add(const Object& driver, RectTransform& rect, unsigned properties);
    void clear();
    bool empty() const { return _entries.empty(); }

private:
    struct Entry {
        Ref<RectTransform> rect;
        const Object* driver;
    };
    std::vector<Entry> _entries;
};

}  // namespace engine
