#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/rendering/renderer.h"
#include "engine/scene/component_of.h"

namespace engine {

// A named mesh with blend shapes: one weight per shape (0 to 100 by convention, not clamped), and
// optionally their names, in the same order.
class SkinnedMeshRenderer : public ComponentOf<SkinnedMeshRenderer, Renderer> {
public:
    std::string mesh;
    std::vector<std::string> blendShapeNames;
    std::vector<float> blendShapeWeights;

    // Out of line, so that whatever uses the class also links its registration.
    ~SkinnedMeshRenderer() override;

    static constexpr auto fields() {
        using S = SkinnedMeshRenderer;
        return fieldsOf(std::make_tuple(field("mesh", &S::mesh), field("blendShapeNames", &S::blendShapeNames),
                                        field("blendShapeWeights", &S::blendShapeWeights)),
                        rendererFields());
    }

    int blendShapeCount() const { return static_cast<int>(blendShapeWeights.size()); }
    // -1 when no shape has that name.
    int blendShapeIndex(std::string_view name) const;
    // An index outside the shapes is logged; reads give 0 and writes change nothing.
    float getBlendShapeWeight(int index) const;
    void setBlendShapeWeight(int index, float weight);

private:
    bool check(int index, const char* what) const;
};

}  // namespace engine
