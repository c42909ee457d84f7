#pragma once

#include <tuple>
#include <vector>

#include "engine/scene/component_of.h"
#include "game/run/bound_call.h"

namespace hexring {

// Runs its calls whenever the button on its object is clicked (the tap-to-play control, say).
class ButtonCalls : public engine::ComponentOf<ButtonCalls> {
public:
    std::vector<BoundCall> onClick;

    static constexpr auto fields() { return std::make_tuple(engine::field("onClick", &ButtonCalls::onClick)); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void Clicked();
};

}  // namespace hexring
