#pragma once

namespace engine {

// How the stand-in ad manager's next full-screen ads end (a switch for tests and the debug options).
enum class AdOutcome {
    Shown,        // runs its countdown to the end
    ClosedEarly,  // closed before the countdown ends, as a player pressing "Skip"
    FailedToLoad, // nothing is ever available or ready
    FailsToShow,  // available, but the show fails
};

}  // namespace engine
