#pragma once

#include <tuple>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"

namespace hexring {

// Shatters an object: the intact model goes and its pieces hop outward to the ground and
// shrink away. A document's call sets it off ("ObjectExploder.Boom").
class ObjectExploder : public engine::ComponentOf<ObjectExploder> {
public:
    static constexpr float JumpPower = 10.0f;
    // Seconds of a piece's hop; the hops run inside one sequence, which times them as durations.
    static constexpr float JumpSeconds = 1.0f;
    static constexpr float ShrinkSeconds = 0.3f;

    std::vector<engine::Ref<engine::GameObject>> objects;
    engine::Ref<engine::Renderer> originalRend;
    // How far out the pieces land.
    float power = 1.0f;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("objects", &ObjectExploder::objects),
                               engine::field("originalRend", &ObjectExploder::originalRend),
                               engine::field("power", &ObjectExploder::power));
    }

    void Boom();
    // The pieces fly away from `origin` and land at its height.
    void Explode(engine::Vector3 origin);
};

}  // namespace hexring
