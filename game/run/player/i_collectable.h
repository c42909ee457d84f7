#pragma once

namespace engine {
class Transform;
}

namespace hexring {

// An item a course layer gathers. Implemented by components.
class ICollectable {
public:
    virtual ~ICollectable() = default;

    // The item's scene transform; the layer flies it by its position.
    virtual engine::Transform& Transform() = 0;
    // Hands the item to the nearest course layer ahead.
    virtual void Collect() = 0;
    virtual bool IsCollected() const = 0;
    virtual void SetIsCollected(bool collected) = 0;
};

}  // namespace hexring
