#pragma once

namespace engine {

// What one show of a full-screen ad came to; every show reports exactly one.
enum class AdResult {
    Watched,      // seen to the end and closed
    ClosedEarly,  // skipped, or its overlay torn down before the end
    FailedToShow, // never shown
};

}  // namespace engine
