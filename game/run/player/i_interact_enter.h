#pragma once

namespace hexring {

// A course object that reacts when the player's trigger volume starts touching its collider.
class IInteractEnter {
public:
    virtual ~IInteractEnter() = default;
    virtual void InteractEnter() = 0;
};

}  // namespace hexring
