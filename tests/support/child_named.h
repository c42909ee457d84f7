#pragma once

#include <algorithm>
#include <cstddef>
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

// The object at a path of names below `root` ("TopBar/Currencies/Coin").
inline engine::GameObject& descendant(engine::GameObject& root, const std::string& path) {
    engine::GameObject* at = &root;
    for (std::size_t from = 0; from <= path.size();) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        at = &child(*at, path.substr(from, to - from));
        from = to + 1;
    }
    return *at;
}

}  // namespace testing_support
