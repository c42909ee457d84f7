/*
 * Manages a renderer's material slots and looks up the values it draws with. Slots hold shared
 * materials until material or materials asks for private ones; ownedAt then swaps in a copy and
 * remembers it in _copies. Property lookups try the renderer's own block first, then the materials
 * in slot order, skipping empty slots.
 */
#include "engine/rendering/renderer.h"

#include <algorithm>
#include <string>

#include "engine/log.h"

namespace engine {

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { _materials = std::move(materials); }

Material* Renderer::sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front().get(); }

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) _materials.push_back(std::move(material));
    else _materials.front() = std::move(material);
}

// Expired entries lock to null and cannot match, because a null material is ruled out first.
bool Renderer::owns(const Material* material) const {
    return material && std::any_of(_copies.begin(), _copies.end(),
                                    [&](const auto& weak) { return weak.lock().get() == material; });
}

// The index must be in range; callers check that. Two slots sharing one material end up with two
// separate copies.
Material* Renderer::ownedAt(std::size_t index) {
    auto& slot = _materials[index];
    if (!slot || owns(slot.get())) return slot.get();
    slot = slot->copy();
    // Drops entries for copies that are gone, so the list does not keep growing as slots are
    // replaced.
    std::erase_if(_copies, [](const auto& weak) { return weak.expired(); });
    _copies.push_back(slot);
    return slot.get();
}

Material* Renderer::material() { return _materials.empty() ? nullptr : ownedAt(0); }

// Empty slots give null entries, which keeps the result's indices in line with the slots. The
// pointers do not own their materials.
std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (std::size_t i = 0; i < _materials.size(); ++i) out.push_back(ownedAt(i));
    return out;
}

void Renderer::addMaterial(std::shared_ptr<Material> material) { _materials.push_back(std::move(material)); }

bool Renderer::removeMaterial(const Material& material) {
    // Counts down with an unsigned index: the test runs before the decrement, so three slots are
    // visited as 2, 1, 0 and an empty list ends at once.
    for (std::size_t i = _materials.size(); i-- > 0;) {
        if (_materials[i].get() == &material) {
            _materials.erase(_materials.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

void Renderer::removeMaterialAt(std::size_t index) {
    if (index >= _materials.size()) {
        Log::error("Renderer on " + name() + " has no material " + std::to_string(index) + " to remove");
        return;
    }
    _materials.erase(_materials.begin() + static_cast<std::ptrdiff_t>(index));
}

void Renderer::setMaterial(std::size_t index, std::shared_ptr<Material> material) {
    if (index >= _materials.size()) {
        Log::error("Renderer on " + name() + " has no material " + std::to_string(index) + " to replace");
        return;
    }
    // The new material counts as shared unless it is one of this renderer's live copies, so
    // material may copy it later.
    _materials[index] = std::move(material);
}

float Renderer::floatProperty(std::string_view name) const {
    // Asks has before get, because get returns 0 for a missing name too. A 0 set in the block
    // therefore still overrides a material's 5.
    if (_block.hasFloat(name)) return _block.getFloat(name);
    for (const auto& m : _materials) {
        if (m && m->properties.hasFloat(name)) return m->properties.getFloat(name);
    }
    return 0.0f;
}

Vector4 Renderer::vectorProperty(std::string_view name) const {
    if (_block.hasVector(name)) return _block.getVector(name);
    for (const auto& m : _materials) {
        if (m && m->properties.hasVector(name)) return m->properties.getVector(name);
    }
    return {};
}

Color Renderer::colorProperty(std::string_view name) const { return findColorProperty(name).value_or(Color::clear()); }

// The empty result lets a caller tell a missing colour from one set to clear.
std::optional<Color> Renderer::findColorProperty(std::string_view name) const {
    if (_block.hasColor(name)) return _block.getColor(name);
    for (const auto& m : _materials) {
        if (m && m->properties.hasColor(name)) return m->properties.getColor(name);
    }
    return std::nullopt;
}

}  // namespace engine
