#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/data/asset.h"

namespace engine {

// A UI graphic's material: a shader name and named float properties that tweens and code set
// (a dissolve's "_Value", say). Loaded as a shared asset; `copy` makes one an object may change
// alone.
class UiMaterial : public AssetOf<UiMaterial> {
public:
    const std::string& shader() const { return _shader; }
    void setShader(std::string shader) { _shader = std::move(shader); }

    bool hasFloat(const std::string& name) const { return _floats.count(name) != 0; }
    // 0 for a property it lacks.
    float getFloat(const std::string& name) const;
    // A value that is not finite is refused with a logged error.
    void setFloat(const std::string& name, float value);
    const std::map<std::string, float>& floats() const { return _floats; }

    std::shared_ptr<UiMaterial> copy() const;

    static constexpr auto fields() {
        return std::make_tuple(field("shader", &UiMaterial::_shader), field("floats", &UiMaterial::_floats));
    }

private:
    std::string _shader;
    std::map<std::string, float> _floats;
};

}  // namespace engine
