#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/data/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"
#include "engine/rendering/material_property_block.h"

namespace engine {

// A shader by name and the values it draws with. As an asset ("$type": "Material") it is shared
// by every renderer that names it; `copy` makes one that nothing else shares.
class Material : public AssetOf<Material> {
public:
    static constexpr const char* colorProperty = "_Color";

    std::string shader;
    MaterialPropertyBlock properties;

    static constexpr auto fields() {
        return std::make_tuple(field("shader", &Material::shader), field("properties", &Material::properties));
    }

    explicit Material(std::string name = {}) : AssetOf<Material>(std::move(name)) {}

    // The shared material at a resource path, or null (logged) when there is none.
    static std::shared_ptr<Material> load(std::string_view path);

    // The "_Color" property; white when not set.
    Color color() const;
    void setColor(Color color) { properties.setColor(colorProperty, color); }
    void setFloat(std::string_view name, float value) { properties.setFloat(name, value); }
    float getFloat(std::string_view name) const { return properties.getFloat(name); }
    void setVector(std::string_view name, Vector4 value) { properties.setVector(name, value); }
    Vector4 getVector(std::string_view name) const { return properties.getVector(name); }
    void setColor(std::string_view name, Color value) { properties.setColor(name, value); }
    Color getColor(std::string_view name) const { return properties.getColor(name); }

    // The same shader and values, named "<name> (Instance)"; no asset, owned by whoever holds it.
    std::shared_ptr<Material> copy() const;
    bool isInstance() const { return _instance; }
    // Where a shared material was loaded from; empty for copies and materials made in code.
    const std::string& resourcePath() const { return _resourcePath; }

private:
    std::string _resourcePath;
    bool _instance = false;
};

// In documents a material slot is the resource path of a shared material, or the fields of one of
// the renderer's own ({"shader": ..., "properties": ...}).
template <>
struct JsonValue<std::shared_ptr<Material>> {
    static Json write(const std::shared_ptr<Material>& material);
    static void read(const Json& j, std::shared_ptr<Material>& out);
};

}  // namespace engine
