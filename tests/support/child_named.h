#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/game_object.h"

namespace testing_support {

// The direct child of `root` with that name; a test that names a missing one fails loudly.
inline engine::GameObject& child(engine::GameObject& root, const std::string& name) {
    for (const auto& c : root.children()) {
        if (c->name() == name) return *c;
    }
    throw std::runtime_error("no child " + name + " under " + root.name());
}

}  // namespace testing_support
