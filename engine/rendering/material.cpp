/*
 * Loads shared materials through the engine's resources, makes private copies, and reads and
 * writes material slots in documents. A slot is written as a path when the material has one and is
 * not a copy, otherwise as its fields; reading accepts both forms.
 */
#include "engine/rendering/material.h"

#include "engine/data/asset_types.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

const AssetType<Material> assetType("Material");

}  // namespace

std::shared_ptr<Material> Material::load(std::string_view path) {
    auto* engine = Engine::tryCurrent();
    if (!engine) {
        Log::error("Material " + std::string(path) + " asked for without an engine");
        return nullptr;
    }
    Material* material = engine->resources().load<Material>(path);
    if (!material) return nullptr;
    // A path already recorded is kept, so a material is written under the first path it got.
    if (material->_resourcePath.empty()) material->_resourcePath = std::string(path);
    // Shares the existing ownership; a new shared_ptr built from the raw pointer would delete the
    // material a second time.
    return std::static_pointer_cast<Material>(material->shared_from_this());
}

Color Material::color() const {
    return properties.hasColor(colorProperty) ? properties.getColor(colorProperty) : Color::white();
}

// The copy gets no resource path, so it is saved by its fields and its changed values are not
// lost.
std::shared_ptr<Material> Material::copy() const {
    auto out = std::make_shared<Material>(name() + " (Instance)");
    out->shader = shader;
    out->properties = properties;
    out->_instance = true;
    return out;
}

Json JsonValue<std::shared_ptr<Material>>::write(const std::shared_ptr<Material>& material) {
    if (!material) return nullptr;
    if (!material->isInstance() && !material->resourcePath().empty()) return material->resourcePath();
    return material->writeFields();
}

void JsonValue<std::shared_ptr<Material>>::read(const Json& j, std::shared_ptr<Material>& out) {
    out.reset();
    if (j.is_null()) return;
    if (j.is_string()) {
        out = Material::load(j.get<std::string>());
        return;
    }
    if (!j.is_object()) detail::mismatch(j, "a material path or a material");
    auto material = std::make_shared<Material>();
    material->readFields(j);
    out = std::move(material);
}

}  // namespace engine
