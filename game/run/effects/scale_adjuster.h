#pragma once

#include <tuple>

#include "engine/math/vector3.h"
#include "engine/scene/component_of.h"

namespace hexring {

// Grows or shrinks the object to a set scale when a document's call asks ("ScaleAdjuster.Invoke").
class ScaleAdjuster : public engine::ComponentOf<ScaleAdjuster> {
public:
    static constexpr float Seconds = 0.2f;

    engine::Vector3 targetScale = engine::Vector3::one();

    static constexpr auto fields() { return std::make_tuple(engine::field("targetScale", &ScaleAdjuster::targetScale)); }

    void Invoke();
};

}  // namespace hexring
