#pragma once

#include <tuple>

#include "engine/scene/component_of.h"

namespace hexring {

// Marks the home panel's object; others find the panel by it.
class HomeUI : public engine::ComponentOf<HomeUI> {
public:
    static constexpr auto fields() { return std::tuple<>(); }
};

}  // namespace hexring
