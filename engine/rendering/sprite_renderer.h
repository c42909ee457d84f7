#pragma once

#include <string>
#include <tuple>

#include "engine/math/vector2.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/component_of.h"

namespace engine {

// A flat image in the object's x-y plane, `size` units across before the transform's scale,
// drawn in `sortingOrder` among the sprites.
class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
public:
    std::string sprite;
    Vector2 size = Vector2::one();
    bool flipX = false;
    bool flipY = false;

    // Out of line, so that whatever uses the class also links its registration.
    ~SpriteRenderer() override;

    static constexpr auto fields() {
        using S = SpriteRenderer;
        return fieldsOf(std::make_tuple(field("sprite", &S::sprite), field("size", &S::size), field("flipX", &S::flipX),
                                        field("flipY", &S::flipY)),
                        rendererFields());
    }
};

}  // namespace engine
