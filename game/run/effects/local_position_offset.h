#pragma once

#include <tuple>

#include "engine/math/vector3.h"
#include "engine/scene/component_of.h"
#include "engine/tween/easing.h"
#include "engine/tween/loop_type.h"

namespace hexring {

// Moves the object in its parent by an offset when a document's call asks ("LocalPositionOffset.Invoke").
class LocalPositionOffset : public engine::ComponentOf<LocalPositionOffset> {
public:
    engine::Vector3 offset;
    float duration = 0.0f;
    // The offset is added to where the object stands; otherwise it is the local position to reach.
    bool relative = false;
    engine::Ease ease = engine::Easing::defaultEase;
    int loopCount = 1;
    engine::LoopType loopType = engine::LoopType::Restart;
    // Only the first call moves the object.
    bool onlyOnce = false;

    static constexpr auto fields() {
        using C = LocalPositionOffset;
        return std::make_tuple(engine::field("offset", &C::offset), engine::field("duration", &C::duration),
                               engine::field("relative", &C::relative), engine::field("ease", &C::ease),
                               engine::field("loopCount", &C::loopCount), engine::field("loopType", &C::loopType),
                               engine::field("onlyOnce", &C::onlyOnce));
    }

    void Invoke();

private:
    bool _once = false;
};

}  // namespace hexring
