#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/json_mapping.h"
#include "engine/scene/object.h"

namespace engine {

// Type-erased access to one declared field of an asset, for code that walks an asset's fields
// without knowing its type (saving marked fields, for one).
struct FieldAccess {
    const char* name;
    unsigned flags;
    bool isEnum;
    std::function<Json()> get;
    // Converts `value` now (throwing JsonMappingError when it does not fit) and returns the step
    // that stores it, so a caller can convert every field before changing any.
    std::function<std::function<void()>(const Json& value)> stage;
};

// A data asset: editor-made data loaded from content by resource path, once, with stable identity.
// It is enabled when loaded into memory and disabled when the engine unloads it.
class Asset : public Object {
public:
    explicit Asset(std::string name = {}) : Object(std::move(name)) {}

    virtual void onEnable() {}
    virtual void onDisable() {}

    virtual Json writeFields() const = 0;
    // Overwrites the fields named in `document`; others keep their values.
    virtual void readFields(const Json& document) = 0;
    virtual std::vector<FieldAccess> fieldAccess() = 0;

    // The document the asset was loaded from: its editor values.
    const Json& sourceDocument() const { return _source; }
    void setSourceDocument(Json document) { _source = std::move(document); }

    void destroyAsset() { markDestroyed(); }

private:
    Json _source = Json::object();
};

// Implements the field access of `Derived` (which declares `static constexpr auto fields()`)
// on top of `Base`.
template <class Derived, class Base = Asset>
class AssetOf : public Base {
public:
    using Base::Base;

    Json writeFields() const override { return toJson(static_cast<const Derived&>(*this)); }
    void readFields(const Json& document) override {
        JsonMapping::overwrite(static_cast<Derived&>(*this), document);
    }
    std::vector<FieldAccess> fieldAccess() override {
        std::vector<FieldAccess> out;
        auto& self = static_cast<Derived&>(*this);
        std::apply(
            [&](const auto&... f) {
                (out.push_back(FieldAccess{
                     f.name, f.flags,
                     std::is_enum_v<typename std::decay_t<decltype(f)>::Member>,
                     [&self, member = f.member] { return toJson(self.*member); },
                     [&self, member = f.member](const Json& value) -> std::function<void()> {
                         using M = typename std::decay_t<decltype(f)>::Member;
                         auto staged = std::make_shared<M>(emptyValue<M>());
                         fromJson(value, *staged);
                         return [&self, member, staged] { self.*member = std::move(*staged); };
                     }}),
                 ...);
            },
            Derived::fields());
        return out;
    }
};

}  // namespace engine
