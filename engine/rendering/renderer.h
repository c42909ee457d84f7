#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "engine/math/color.h"
#include "engine/rendering/material.h"
#include "engine/rendering/material_property_block.h"
#include "engine/scene/component.h"

namespace engine {

// What every renderer has: a colour, a drawing order, an ordered list of materials and a property
// set of its own. Headless this is data; the window draws what the enabled renderers of active
// objects say.
//
// Materials: `sharedMaterials` are the slots as they are, shared with whoever else holds them.
// `material()` and `materials()` first replace each slot with a copy the renderer owns (once; later
// calls return the same copies), so changes to them touch this renderer alone.
class Renderer : public Component {
public:
    Color color = Color::white();
    int sortingOrder = 0;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first slot; null when there is none.
    Material* sharedMaterial() const;
    // Replaces the first slot (or makes it).
    void setSharedMaterial(std::shared_ptr<Material> material);
    std::size_t materialCount() const { return _materials.size(); }

    // The first slot as this renderer's own copy; null when there is none.
    Material* material();
    std::vector<Material*> materials();

    void addMaterial(std::shared_ptr<Material> material);
    // Removes the last slot holding `material`; false when none does.
    bool removeMaterial(const Material& material);
    // Out-of-range indices are logged and change nothing.
    void removeMaterialAt(std::size_t index);
    void setMaterial(std::size_t index, std::shared_ptr<Material> material);

    // The renderer's own values over its materials' (copied in and out, as a whole).
    void setPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    void getPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
    const MaterialPropertyBlock& propertyBlock() const { return _block; }
    bool hasPropertyBlock() const { return !_block.isEmpty(); }

    // The value a draw uses: the property set's when it has the name, else the first material's
    // that has it, else 0.
    float floatProperty(std::string_view name) const;
    Vector4 vectorProperty(std::string_view name) const;
    Color colorProperty(std::string_view name) const;
    // The same, or none when neither the set nor a material has the name.
    std::optional<Color> findColorProperty(std::string_view name) const;

protected:
    static constexpr auto rendererFields() {
        return std::make_tuple(field("color", &Renderer::color), field("sortingOrder", &Renderer::sortingOrder),
                               field("materials", &Renderer::_materials));
    }

private:
    bool owns(const Material* material) const;
    Material* ownedAt(std::size_t index);

    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<std::weak_ptr<Material>> _copies;
    MaterialPropertyBlock _block;
};

}  // namespace engine
