#pragma once

#include <string>
#include <tuple>

#include "engine/math/vector3.h"
#include "engine/scene/component_of.h"
#include "game/run/effects/i_disposable.h"

namespace hexring {

// Floats the object back and forth between two points for as long as it lives. Only the axes
// that `direction` marks move; on the others the object keeps its place.
class PositionYoyoFX : public engine::ComponentOf<PositionYoyoFX>, public IDisposable {
public:
    engine::Vector3 min;
    engine::Vector3 max;
    float duration = 1.0f;
    // 1 on the axes that move.
    engine::Vector3 direction = engine::Vector3::one();

    static constexpr auto fields() {
        return std::make_tuple(engine::field("min", &PositionYoyoFX::min), engine::field("max", &PositionYoyoFX::max),
                               engine::field("duration", &PositionYoyoFX::duration),
                               engine::field("direction", &PositionYoyoFX::direction));
    }

    // "<name> <instance id>-yoyo": objects that share a name keep their own tweens.
    std::string YoyoId() const;
    // Stops the yoyo where the object stands and disables the component.
    void Dispose() override;

protected:
    void start() override;
};

}  // namespace hexring
