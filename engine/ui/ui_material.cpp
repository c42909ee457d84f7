/*
 * Reads and sets a material's float properties, and makes copies whose later changes do not reach
 * the source.
 */
#include "engine/ui/ui_material.h"

#include <cmath>

#include "engine/data/asset_types.h"
#include "engine/log.h"

namespace engine {
namespace {

const AssetType<UiMaterial> assetType("UiMaterial");

}  // namespace

float UiMaterial::getFloat(const std::string& name) const {
    // Uses find because operator[] would add the missing name to the map.
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

void UiMaterial::setFloat(const std::string& name, float value) {
    // A refused value leaves the earlier one in place.
    if (!std::isfinite(value)) {
        Log::error("Material '" + this->name() + "': " + name + " refused a value that is not finite");
        return;
    }
    _floats[name] = value;
}

std::shared_ptr<UiMaterial> UiMaterial::copy() const {
    auto made = std::make_shared<UiMaterial>();
    // Copying a copy adds the suffix again.
    made->setName(name() + " (Instance)");
    made->_shader = _shader;
    made->_floats = _floats;
    return made;
}

}  // namespace engine
