#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "engine/data/json_field.h"
#include "engine/data/json_mapping_error.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

using Json = nlohmann::ordered_json;

// How one C++ type maps to JSON. Specialise it for a type that is neither a record with declared
// fields nor one of the types below.
template <class T, class = void>
struct JsonValue;

namespace detail {

inline std::string describe(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        case Json::value_t::discarded: return "nothing";
        default: return "a number";
    }
}

[[noreturn]] inline void mismatch(const Json& j, const char* expected) {
    throw JsonMappingError(std::string("expected ") + expected + ", got " + describe(j));
}

// "[i]", built by appending: GCC 12 warns wrongly about `"[" + std::to_string(i)` in Release.
inline std::string indexLabel(std::size_t i) {
    std::string label(1, '[');
    label += std::to_string(i);
    label += ']';
    return label;
}

// Prefixes the member name to a failure from inside it, so the message leads to the bad value.
template <class F>
void within(const std::string& member, F&& f) {
    try {
        f();
    } catch (const JsonMappingError& e) {
        throw JsonMappingError(member + ": " + e.what());
    }
}

// The number type of a map key: the key itself, or an enumeration's underlying type.
template <class K, bool = std::is_enum_v<K>>
struct KeyNumber {
    using type = K;
};
template <class K>
struct KeyNumber<K, true> {
    using type = std::underlying_type_t<K>;
};

}  // namespace detail

template <class T>
T emptyValue();

template <class T>
Json toJson(const T& value) {
    return JsonValue<T>::write(value);
}

template <class T>
void fromJson(const Json& j, T& out) {
    JsonValue<T>::read(j, out);
}

template <class T>
concept Overwritable = requires(const Json& j, T& out) { JsonValue<T>::overwrite(j, out); };

// Reads into an existing value. A record keeps the members the text leaves out, and so does what
// it holds: the element of a list at a position the text lists again, the entry of a map under a
// key the text names again. Other values are read fresh.
template <class T>
void overwriteFromJson(const Json& j, T& out) {
    if constexpr (Overwritable<T>) JsonValue<T>::overwrite(j, out);
    else JsonValue<T>::read(j, out);
}

template <>
struct JsonValue<bool> {
    static Json write(bool v) { return v; }
    static void read(const Json& j, bool& out) {
        if (!j.is_boolean()) detail::mismatch(j, "a boolean");
        out = j.get<bool>();
    }
};

template <class T>
struct JsonValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Json write(T v) { return v; }
    static void read(const Json& j, T& out) {
        if (j.is_number_integer()) {
            if (j.is_number_unsigned()) {
                const auto u = j.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) outOfRange(j);
                out = static_cast<T>(u);
                return;
            }
            const auto s = j.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (s < 0 || static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                    outOfRange(j);
            } else {
                if (s < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                    s > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                    outOfRange(j);
            }
            out = static_cast<T>(s);
            return;
        }
        if (j.is_number_float()) {
            // Integral floats are accepted (3.0 is 3); fractions are not.
            const double d = j.get<double>();
            if (!std::isfinite(d) || d != std::floor(d)) throw JsonMappingError("expected an integer, got " + j.dump());
            // The range as powers of two, which a double holds exactly; max() as a double rounds up to
            // the first value past the range, and converting that is undefined.
            constexpr double upper = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
            constexpr double lower = std::is_signed_v<T> ? -upper : 0.0;
            if (d < lower || d >= upper) outOfRange(j);
            out = static_cast<T>(d);
            return;
        }
        detail::mismatch(j, "an integer");
    }
    [[noreturn]] static void outOfRange(const Json& j) { throw JsonMappingError("integer out of range: " + j.dump()); }
};

template <class T>
struct JsonValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static Json write(T v) {
        if (!std::isfinite(v)) return nullptr;
        if constexpr (std::is_same_v<T, float>) {
            // The shortest text that reads back as this float, so 0.1f is written as 0.1.
            char buffer[32];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
            double d = v;
            if (ec == std::errc()) std::from_chars(buffer, end, d);
            return d;
        } else {
            return v;
        }
    }
    static void read(const Json& j, T& out) {
        if (!j.is_number()) detail::mismatch(j, "a number");
        const T v = static_cast<T>(j.get<double>());
        if (!std::isfinite(v)) throw JsonMappingError("number out of range for a float: " + j.dump());
        out = v;
    }
};

template <>
struct JsonValue<std::string> {
    static Json write(const std::string& v) { return v; }
    static void read(const Json& j, std::string& out) {
        if (j.is_null()) {
            out.clear();
            return;
        }
        if (!j.is_string()) detail::mismatch(j, "a string");
        out = j.get<std::string>();
    }
};

// Enumerations are their numbers.
template <class T>
struct JsonValue<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static Json write(T v) { return static_cast<U>(v); }
    static void read(const Json& j, T& out) {
        U raw{};
        JsonValue<U>::read(j, raw);
        out = static_cast<T>(raw);
    }
};

template <class T>
struct JsonValue<std::vector<T>> {
    static Json write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(toJson(e));
        return a;
    }
    static void read(const Json& j, std::vector<T>& out) { readInto(j, out, false); }
    static void overwrite(const Json& j, std::vector<T>& out)
        requires Overwritable<T> && std::is_copy_constructible_v<T>
    {
        readInto(j, out, true);
    }

private:
    // The list takes the text's length; with `keep`, an element at a position that was already
    // there starts from its old value.
    static void readInto(const Json& j, std::vector<T>& out, bool keep) {
        if (j.is_null()) {
            out.clear();
            return;
        }
        if (!j.is_array()) detail::mismatch(j, "an array");
        std::vector<T> result;
        result.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            T item = emptyValue<T>();
            if constexpr (Overwritable<T> && std::is_copy_constructible_v<T>) {
                if (keep && i < out.size()) item = out[i];
            }
            detail::within(detail::indexLabel(i), [&] { overwriteFromJson(j[i], item); });
            result.push_back(std::move(item));
        }
        out = std::move(result);
    }
};

template <class K, class T>
struct JsonValue<std::map<K, T>> {
    static_assert(std::is_same_v<K, std::string> || std::is_integral_v<K> || std::is_enum_v<K>,
                  "map keys are text, integers or enumerations");
    static std::string key(const K& k) {
        if constexpr (std::is_same_v<K, std::string>) return k;
        else if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<std::underlying_type_t<K>>(k));
        else return std::to_string(k);
    }
    static K parseKey(const std::string& s) {
        if constexpr (std::is_same_v<K, std::string>) {
            return s;
        } else {
            using N = typename detail::KeyNumber<K>::type;
            N n{};
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
            if (ec != std::errc() || end != s.data() + s.size()) throw JsonMappingError("bad map key '" + s + "'");
            return static_cast<K>(n);
        }
    }
    static Json write(const std::map<K, T>& m) {
        Json o = Json::object();
        for (const auto& [k, v] : m) o[key(k)] = toJson(v);
        return o;
    }
    static void read(const Json& j, std::map<K, T>& out) { readInto(j, out, false); }
    static void overwrite(const Json& j, std::map<K, T>& out)
        requires Overwritable<T> && std::is_copy_constructible_v<T>
    {
        readInto(j, out, true);
    }

private:
    // The map takes the text's keys; with `keep`, an entry under a key that was already there
    // starts from its old value.
    static void readInto(const Json& j, std::map<K, T>& out, bool keep) {
        if (j.is_null()) {
            out.clear();
            return;
        }
        if (!j.is_object()) detail::mismatch(j, "an object");
        std::map<K, T> result;
        for (auto it = j.begin(); it != j.end(); ++it) {
            K k = parseKey(it.key());
            T item = emptyValue<T>();
            if constexpr (Overwritable<T> && std::is_copy_constructible_v<T>) {
                if (auto old = out.find(k); keep && old != out.end()) item = old->second;
            }
            detail::within(it.key(), [&] { overwriteFromJson(it.value(), item); });
            result.insert_or_assign(std::move(k), std::move(item));
        }
        out = std::move(result);
    }
};

template <class T>
struct JsonValue<std::optional<T>> {
    static Json write(const std::optional<T>& v) { return v ? toJson(*v) : Json(nullptr); }
    static void read(const Json& j, std::optional<T>& out) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        T item = emptyValue<T>();
        fromJson(j, item);
        out = std::move(item);
    }
    static void overwrite(const Json& j, std::optional<T>& out)
        requires Overwritable<T> && std::is_copy_constructible_v<T>
    {
        if (j.is_null() || !out) {
            read(j, out);
            return;
        }
        T item = *out;
        overwriteFromJson(j, item);
        out = std::move(item);
    }
};

// Small engine value types are objects of their components.
namespace detail {

template <std::size_t N>
Json writeFloats(const char* const (&names)[N], const float (&values)[N]) {
    Json o = Json::object();
    for (std::size_t i = 0; i < N; ++i) o[names[i]] = JsonValue<float>::write(values[i]);
    return o;
}

// With `keep`, a component the text leaves out keeps its value; otherwise it is 0. Nothing
// changes unless every component reads.
template <std::size_t N>
void readFloats(const Json& j, const char* const (&names)[N], float* const (&out)[N], bool keep) {
    if (!j.is_object()) mismatch(j, "an object");
    float values[N];
    for (std::size_t i = 0; i < N; ++i) {
        auto it = j.find(names[i]);
        values[i] = keep ? *out[i] : 0.0f;
        if (it != j.end()) within(names[i], [&] { JsonValue<float>::read(*it, values[i]); });
    }
    for (std::size_t i = 0; i < N; ++i) *out[i] = values[i];
}

}  // namespace detail

template <>
struct JsonValue<Vector2> {
    static constexpr const char* names[2] = {"x", "y"};
    static Json write(const Vector2& v) { return detail::writeFloats(names, {v.x, v.y}); }
    static void read(const Json& j, Vector2& v) { detail::readFloats(j, names, {&v.x, &v.y}, false); }
    static void overwrite(const Json& j, Vector2& v) { detail::readFloats(j, names, {&v.x, &v.y}, true); }
};

template <>
struct JsonValue<Vector3> {
    static constexpr const char* names[3] = {"x", "y", "z"};
    static Json write(const Vector3& v) { return detail::writeFloats(names, {v.x, v.y, v.z}); }
    static void read(const Json& j, Vector3& v) { detail::readFloats(j, names, {&v.x, &v.y, &v.z}, false); }
    static void overwrite(const Json& j, Vector3& v) { detail::readFloats(j, names, {&v.x, &v.y, &v.z}, true); }
};

template <>
struct JsonValue<Quaternion> {
    static constexpr const char* names[4] = {"x", "y", "z", "w"};
    static Json write(const Quaternion& v) { return detail::writeFloats(names, {v.x, v.y, v.z, v.w}); }
    static void read(const Json& j, Quaternion& v) { detail::readFloats(j, names, {&v.x, &v.y, &v.z, &v.w}, false); }
    static void overwrite(const Json& j, Quaternion& v) { detail::readFloats(j, names, {&v.x, &v.y, &v.z, &v.w}, true); }
};

template <>
struct JsonValue<Color> {
    static constexpr const char* names[4] = {"r", "g", "b", "a"};
    static Json write(const Color& v) { return detail::writeFloats(names, {v.r, v.g, v.b, v.a}); }
    static void read(const Json& j, Color& v) { detail::readFloats(j, names, {&v.r, &v.g, &v.b, &v.a}, false); }
    static void overwrite(const Json& j, Color& v) { detail::readFloats(j, names, {&v.r, &v.g, &v.b, &v.a}, true); }
};

// The members a list of field declarations names, as an object in their order: a record's own
// `fields()`, or a part of them for code that reads and writes only some members.
template <class T, class Fields>
Json fieldsToJson(const T& v, const Fields& fields) {
    Json o = Json::object();
    std::apply([&](const auto&... f) { ((o[f.name] = toJson(v.*(f.member))), ...); }, fields);
    return o;
}

// Members the text leaves out keep their current value, nested records' members too; members the
// list does not declare are ignored.
template <class T, class Fields>
void overwriteFieldsFromJson(const Json& j, T& out, const Fields& fields) {
    if (!j.is_object()) detail::mismatch(j, "an object");
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    auto it = j.find(f.name);
                    if (it != j.end()) detail::within(f.name, [&] { overwriteFromJson(*it, out.*(f.member)); });
                }(),
                ...);
        },
        fields);
}

// Records with declared fields: an object of their members in declaration order.
template <FieldRecord T>
struct JsonValue<T> {
    static Json write(const T& v) { return fieldsToJson(v, T::fields()); }
    // A fresh read: members the text leaves out take their empty value.
    static void read(const Json& j, T& out) {
        if (!j.is_object()) detail::mismatch(j, "an object");
        T result = emptyValue<T>();
        overwrite(j, result);
        out = std::move(result);
    }
    static void overwrite(const Json& j, T& out) { overwriteFieldsFromJson(j, out, T::fields()); }
};

// The empty value of a type: 0, false, empty text, empty list, and for a record every declared field
// empty, whatever defaults the record's own initialisers give.
template <class T>
T emptyValue() {
    if constexpr (FieldRecord<T>) {
        T v{};
        std::apply([&](const auto&... f) { ((v.*(f.member) = emptyValue<typename std::decay_t<decltype(f)>::Member>()), ...); },
                   T::fields());
        return v;
    } else {
        return T{};
    }
}

}  // namespace engine
