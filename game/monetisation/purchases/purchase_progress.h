#pragma once

namespace hexring {

// Where the store front stands: not ready, ready for a purchase, or one in flight.
enum class PurchaseProgress { None = 0, Available = 1, Busy = 2 };

}  // namespace hexring
