#pragma once

namespace hexring {

// A course object that reacts on every physics step while the player's trigger volume touches it.
class IInteractStay {
public:
    virtual ~IInteractStay() = default;
    virtual void InteractStay() = 0;
};

}  // namespace hexring
