#pragma once

#include <string>
#include <tuple>

#include "engine/scene/component_of.h"

namespace hexring {

// The group of currency counters, hidden while the chapter map is the selected tab.
class CurrencyGroupToggler : public engine::ComponentOf<CurrencyGroupToggler> {
public:
    static constexpr const char* HiddenOnCategory = "Map";

    static constexpr auto fields() { return std::tuple<>(); }

    void OnNavBarCategorySelected(const std::string& category);

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace hexring
