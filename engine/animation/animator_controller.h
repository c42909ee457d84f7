#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/animation/animator_layer.h"
#include "engine/animation/animator_parameter.h"
#include "engine/data/asset.h"

namespace engine {

// Animation state machines as content: parameters and layers of states with clips and
// transitions. An asset ("$type": "AnimatorController") that animators name by resource path;
// one controller serves any number of animators, each with its own parameters and states.
class AnimatorController : public AssetOf<AnimatorController> {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    static constexpr auto fields() {
        return std::make_tuple(field("parameters", &AnimatorController::parameters),
                               field("layers", &AnimatorController::layers));
    }

    // A controller from JSON text, for controllers made in code; text that does not fit is logged
    // and gives none.
    static std::shared_ptr<AnimatorController> parse(std::string_view json);

    void readFields(const Json& document) override;
    // Checked and resolved once; edits made to the fields in code afterwards need `invalidate`.
    std::shared_ptr<const AnimatorGraph> graph() const;
    void invalidate() { _graph.reset(); }

private:
    mutable std::shared_ptr<const AnimatorGraph> _graph;
};

}  // namespace engine
