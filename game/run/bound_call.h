#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "engine/data/ref_json.h"
#include "engine/ref.h"
#include "engine/scene/object.h"

namespace hexring {

// One call that a document binds to an event: a method registered with BoundCalls by name
// ("GameManager.StartGame"), the object or component of the document it runs on, and a text
// argument for methods that take one.
struct BoundCall {
    engine::Ref<engine::Object> target;
    std::string method;
    std::string argument;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("target", &BoundCall::target), engine::field("method", &BoundCall::method),
                               engine::field("argument", &BoundCall::argument));
    }
};

}  // namespace hexring
