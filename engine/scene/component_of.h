#pragma once

#include "engine/data/json_mapping.h"
#include "engine/data/ref_json.h"
#include "engine/scene/component.h"

namespace engine {

// Gives `Derived` (which declares `static constexpr auto fields()`) its document fields.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;

    Json writeFields() const override { return toJson(static_cast<const Derived&>(*this)); }
    void readFields(const Json& fields) override { JsonMapping::overwrite(static_cast<Derived&>(*this), fields); }
};

}  // namespace engine
