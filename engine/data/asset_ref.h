/*
 * Holds just the resource path and asks the current engine's resources for the asset at each
 * access, so copying or comparing references involves paths alone and loads nothing.
 */
#pragma once

#include <string>

#include "engine/data/json_value.h"
#include "engine/engine.h"

namespace engine {

// A field naming a data asset by resource path; the asset loads on first use.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : _path(std::move(path)) {}

    const std::string& path() const { return _path; }
    bool empty() const { return _path.empty(); }
    // An empty path gives null without needing an engine; otherwise one must be current.
    T* get() const { return _path.empty() ? nullptr : Engine::current().resources().template load<T>(_path); }
    T* operator->() const { return get(); }
    // This test may load the asset; empty() tells whether a path is set without loading.
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const AssetRef&) const = default;

private:
    std::string _path;
};

template <class T>
struct JsonValue<AssetRef<T>> {
    // An empty reference is written as JSON null, which read turns back into an empty one.
    static Json write(const AssetRef<T>& ref) { return ref.empty() ? Json(nullptr) : Json(ref.path()); }
    static void read(const Json& j, AssetRef<T>& out) {
        if (j.is_null()) {
            out = {};
            return;
        }
        if (!j.is_string()) detail::mismatch(j, "a resource path");
        out = AssetRef<T>(j.get<std::string>());
    }
};

}  // namespace engine
