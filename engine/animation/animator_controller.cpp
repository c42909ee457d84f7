/*
 * Loads an animator controller from JSON and resolves its fields into a checked graph on first
 * use, which later calls share until it is dropped.
 */
#include "engine/animation/animator_controller.h"

#include <exception>
#include <string>

#include "engine/data/asset_types.h"
#include "engine/log.h"

namespace engine {
namespace {

const AssetType<AnimatorController> assetType("AnimatorController");

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::parse(std::string_view json) {
    auto controller = std::make_shared<AnimatorController>();
    try {
        controller->readFields(JsonMapping::parse(json));
    } catch (const std::exception& e) {
        Log::error(std::string("An animator controller cannot be read: ") + e.what());
        return nullptr;
    }
    return controller;
}

void AnimatorController::readFields(const Json& document) {
    AssetOf<AnimatorController>::readFields(document);
    // The cached graph describes the old fields. Animators that already hold it keep it alive and
    // play on with it.
    _graph.reset();
}

std::shared_ptr<const AnimatorGraph> AnimatorController::graph() const {
    // Building late means content errors are logged at first use.
    if (!_graph) _graph = AnimatorGraph::build(*this);
    return _graph;
}

}  // namespace engine
