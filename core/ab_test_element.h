/*
 * A plain record of a name, a percentage and a group count, whose fields() table ties each member
 * to its JSON key.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"

namespace kelvaro {

struct ABTestElement {
    std::string Name;
    float Percent = 0.0f;
    int GroupCount = 0;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("Name", &ABTestElement::Name), engine::field("Percent", &ABTestElement::Percent),
                               engine::field("GroupCount", &ABTestElement::GroupCount));
    }
};

}  // namespace kelvaro
