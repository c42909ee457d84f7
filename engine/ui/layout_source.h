#pragma once

namespace engine {

// A component with a say in its rectangle's minimum, preferred and flexible sizes; a negative
// value means no say. Layout calls the calculate steps children first, the width before the
// height, and then reads the sizes; among the components of one object the highest priority
// with a say wins, and among equals the largest value.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    virtual void calculateLayoutInputHorizontal() {}
    virtual void calculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
