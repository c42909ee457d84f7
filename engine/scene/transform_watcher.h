#pragma once

#include <cstdint>

namespace engine {

// Hears of changes to one transform that may move or re-layer what sits on its object, so that
// it need not look at every object in turn to find them. `token` is the one given with the watch.
class TransformWatcher {
public:
    // The world pose may have changed. Told once until the pose is read again: a watcher reads
    // the pose after each word, or it hears of no further change.
    virtual void poseChanged(std::uint32_t token) = 0;
    // The object's layer was set.
    virtual void layerChanged(std::uint32_t token) = 0;
    // The transform goes with its object; it is not to be touched again.
    virtual void transformGone(std::uint32_t token) = 0;

protected:
    ~TransformWatcher() = default;
};

}  // namespace engine
