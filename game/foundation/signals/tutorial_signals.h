#pragma once

namespace hexring {

// The tutorials' hub; they need no slots of their own yet.
class TutorialSignals {
public:
    TutorialSignals() = delete;
};

}  // namespace hexring
