#pragma once

#include <functional>
#include <string_view>

#include "engine/data/json_value.h"

namespace hexring {

// Reading object documents (scenes, templates) as data, for the content checks: no object is
// built, so a check can look at a scene without loading it.
class DocumentNodes {
public:
    DocumentNodes() = delete;

    using Visit = std::function<void(const engine::Json& node)>;

    // Every object node of the tree, the node itself first, then its roots and children depth first.
    static void Each(const engine::Json& node, const Visit& visit);
    // The fields of the node's first component of `type` (an empty object when it gives none);
    // null when the node has no such component.
    static const engine::Json* ComponentFields(const engine::Json& node, std::string_view type);
    // The tree as it is built: a node placing a template becomes the template's tree under the
    // node's name and transform, its overrides written into the components they name and its own
    // children appended. A template that does not load stays an empty node.
    static engine::Json Expanded(const engine::Json& node);
    // The node a reference's path ("Child/Grandchild#Type") names below `root`, the root for an
    // empty path; null when none does.
    static const engine::Json* At(const engine::Json& root, std::string_view reference);
};

}  // namespace hexring
