#pragma once

namespace engine {

// How the stand-in store answers the next purchases (a switch for tests and the debug options).
enum class PurchaseAnswer {
    Success,
    Cancelled,
    Failed,
    Never,  // the store takes the payment and never answers: replayed after the next ready report
};

}  // namespace engine
