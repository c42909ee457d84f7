#pragma once

#include <tuple>

#include "engine/scene/component_of.h"

namespace hexring {

// The store's chest button, there once two bosses have been beaten.
class ShopChestButtonActivator : public engine::ComponentOf<ShopChestButtonActivator> {
public:
    static constexpr int HiddenUpToSuccesses = 1;

    static constexpr auto fields() { return std::tuple<>(); }

protected:
    void awake() override;
};

}  // namespace hexring
