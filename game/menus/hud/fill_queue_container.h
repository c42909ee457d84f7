#pragma once

#include <string>

namespace hexring {

// One fill the queued bar still has to run to, with the text shown on the way.
struct FillQueueContainer {
    float ratio = 0.0f;
    std::string text;
};

}  // namespace hexring
