/*
 * Plain data for one experiment: an identifier and a percentage, with the table that ties both
 * members to their JSON names.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"

namespace kelvaro {

struct ExperimentElement {
    std::string ExperimentID;
    float Percent = 0.0f;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("ExperimentID", &ExperimentElement::ExperimentID),
                               engine::field("Percent", &ExperimentElement::Percent));
    }
};

}  // namespace kelvaro
