#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Asset;

// Asset classes by type name, so a document that names its type ("$type") can be built.
class AssetTypes {
public:
    using Factory = std::function<std::shared_ptr<Asset>()>;

    static void add(std::string name, Factory factory);
    static std::shared_ptr<Asset> create(std::string_view name);
    static bool has(std::string_view name);
};

// Registers T under `name` from a static object in T's source file.
template <class T>
struct AssetType {
    explicit AssetType(const char* name) {
        AssetTypes::add(name, [] { return std::make_shared<T>(); });
    }
};

}  // namespace engine
