/*
 * Declares a component that looks its renderer up once and reuses one property block for every
 * reveal, with the length of the reveal as its only data field.
 */
#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/rendering/material_property_block.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/component_of.h"

namespace hexring {

// Dissolves the object's renderer in each time it is enabled.
class RevealAnimation : public engine::ComponentOf<RevealAnimation> {
public:
    static constexpr const char* DissolveProperty = "_DissolveValue";

    // Length of the whole run from 1 to 0, passed straight to the tween.
    float duration = 3.0f;

    static constexpr auto fields() { return std::make_tuple(engine::field("duration", &RevealAnimation::duration)); }

protected:
    void awake() override;
    void onEnable() override;

private:
    void SetDissolve(float value);

    engine::Ref<engine::Renderer> _rend;
    // Kept between steps, so each one changes a single float and hands over the same block.
    engine::MaterialPropertyBlock _propertyBlock;
};

}  // namespace hexring
