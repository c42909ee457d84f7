#pragma once

#include <functional>
#include <tuple>

#include "engine/data/json_field.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/rendering/material_property_block.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/sprite_renderer.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_id.h"

namespace hexring {

// Marks on the ground where a boss will strike: a flat disc or cone sector that fills up over a
// given time and then reports back. Hidden while it fills, it never reports.
class BossDamageIndicator : public engine::ComponentOf<BossDamageIndicator> {
public:
    static constexpr const char* FillProperty = "_Fill";
    static constexpr const char* RotateProperty = "_Rotate";
    static constexpr const char* AngleProperty = "_Angle";
    static constexpr const char* PivotProperty = "_Pivot";

    using Completed = std::function<void(BossDamageIndicator&)>;

    engine::Ref<engine::SpriteRenderer> fill;
    engine::Ref<engine::SpriteRenderer> bg;
    // Played when the fill completes, when there is one.
    engine::Ref<engine::ParticleSystem> particle;

    static constexpr auto fields() {
        using I = BossDamageIndicator;
        return std::make_tuple(engine::field("fill", &I::fill), engine::field("bg", &I::bg), engine::field("particle", &I::particle));
    }

    // Shows the indicator at `position` (world), `scale` on every axis, turned by `rotation` and
    // `angle` degrees wide (360: a disc), and fills it over `time` seconds of game time. A fill
    // still running is dropped first.
    void Init(engine::Vector3 position, engine::Vector2 pivot, float time, float scale, float rotation, float angle,
              Completed onCompleted);

    // Hidden, a running fill is dropped.
    void Hide() { gameObject().setActive(false); }

    void SetPivot(engine::Vector2 pivot);
    void SetFillAmount(float value);
    void SetRotation(float degrees);
    void SetAngle(float degrees);

    // The fill's tween id: this indicator, whatever it is called.
    engine::TweenId FillId() const { return engine::TweenId(static_cast<const engine::Object&>(*this)); }

protected:
    void onDisable() override;

private:
    // Sets a value on both renderers.
    void SetBoth(const std::function<void(engine::MaterialPropertyBlock&)>& set);
    void Apply();

    engine::MaterialPropertyBlock _propertyBlock;
    engine::MaterialPropertyBlock _propertyBlockBG;
};

}  // namespace hexring
