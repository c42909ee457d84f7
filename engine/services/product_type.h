#pragma once

namespace engine {

// The store's kinds of product.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

}  // namespace engine
