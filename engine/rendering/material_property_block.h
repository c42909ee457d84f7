/*
 * Keeps shader values by name in three separate maps, one for each value type, and gives Vector4
 * its JSON form. Setters add or overwrite an entry, getters share one lookup with a fallback, and
 * the has methods tell a stored default from a missing name. Because the maps are separate, one
 * name can hold a float, a vector and a colour at the same time.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/data/json_value.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace engine {

template <>
struct JsonValue<Vector4> {
    static constexpr const char* names[4] = {"x", "y", "z", "w"};
    static Json write(const Vector4& v) { return detail::writeFloats(names, {v.x, v.y, v.z, v.w}); }
    static void read(const Json& j, Vector4& v) { detail::readFloats(j, names, {&v.x, &v.y, &v.z, &v.w}, false); }
    // Differs from read in the last flag alone.
    static void overwrite(const Json& j, Vector4& v) { detail::readFloats(j, names, {&v.x, &v.y, &v.z, &v.w}, true); }
};

// Named shader values: floats, vectors and colours. A material's properties, and the set a
// renderer lays over its materials for itself alone. Reading a name that is not set gives 0 (a
// clear colour).
class MaterialPropertyBlock {
public:
    static constexpr auto fields() {
        using B = MaterialPropertyBlock;
        return std::make_tuple(field("floats", &B::_floats), field("vectors", &B::_vectors), field("colors", &B::_colors));
    }

    void setFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    float getFloat(std::string_view name) const { return get(_floats, name); }
    bool hasFloat(std::string_view name) const { return _floats.count(std::string(name)) > 0; }
    void setVector(std::string_view name, Vector4 value) { _vectors[std::string(name)] = value; }
    Vector4 getVector(std::string_view name) const { return get(_vectors, name); }
    bool hasVector(std::string_view name) const { return _vectors.count(std::string(name)) > 0; }
    void setColor(std::string_view name, Color value) { _colors[std::string(name)] = value; }
    Color getColor(std::string_view name) const { return get(_colors, name, Color::clear()); }
    bool hasColor(std::string_view name) const { return _colors.count(std::string(name)) > 0; }

    // These are live views, not copies: later changes to the block show through them.
    const std::map<std::string, float>& floats() const { return _floats; }
    const std::map<std::string, Vector4>& vectors() const { return _vectors; }
    const std::map<std::string, Color>& colors() const { return _colors; }

    void clear() {
        _floats.clear();
        _vectors.clear();
        _colors.clear();
    }
    // A name set to 0 still counts as an entry, so such a block is not empty.
    bool isEmpty() const { return _floats.empty() && _vectors.empty() && _colors.empty(); }

    // Compares names as well as values: a block with a stored 0 differs from one without that
    // name.
    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    template <class T>
    static T get(const std::map<std::string, T>& values, std::string_view name, T otherwise = T{}) {
        // The maps are keyed by std::string with the default ordering, which cannot look up a
        // string_view directly, hence the temporary string.
        auto it = values.find(std::string(name));
        return it == values.end() ? otherwise : it->second;
    }

    std::map<std::string, float> _floats;
    std::map<std::string, Vector4> _vectors;
    std::map<std::string, Color> _colors;
};

}  // namespace engine
