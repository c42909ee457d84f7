#pragma once

namespace hexring {

// A course object that reacts when the player's trigger volume stops touching it.
class IInteractExit {
public:
    virtual ~IInteractExit() = default;
    virtual void InteractExit() = 0;
};

}  // namespace hexring
