/*
 * Registers the skinned mesh renderer and gives checked access to its blend shape weights. The
 * weight list decides how many shapes exist; names are an optional parallel list.
 */
#include "engine/rendering/skinned_mesh_renderer.h"

#include <string>

#include "engine/log.h"
#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<SkinnedMeshRenderer> componentType("SkinnedMeshRenderer");

}  // namespace

SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

int SkinnedMeshRenderer::blendShapeIndex(std::string_view name) const {
    // Stops at the shorter list, so a found index has a weight: with three names and two weights,
    // the third name gives -1. Of duplicate names, the first wins.
    for (std::size_t i = 0; i < blendShapeNames.size() && i < blendShapeWeights.size(); ++i) {
        if (blendShapeNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

bool SkinnedMeshRenderer::check(int index, const char* what) const {
    // Negative indices are refused here, before callers cast to size_t, which would make them
    // huge.
    if (index >= 0 && index < blendShapeCount()) return true;
    Log::error("Skinned mesh on " + name() + " has no blend shape " + std::to_string(index) + " to " + what + " (it has " +
               std::to_string(blendShapeCount()) + ")");
    return false;
}

float SkinnedMeshRenderer::getBlendShapeWeight(int index) const {
    return check(index, "read") ? blendShapeWeights[static_cast<std::size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    if (check(index, "set")) blendShapeWeights[static_cast<std::size_t>(index)] = weight;
}

}  // namespace engine
