#include "game/foundation/data/document_nodes.h"

namespace hexring {

void DocumentNodes::Each(const engine::Json& node, const Visit& visit) {
    if (!node.is_object()) return;
    visit(node);
    for (const char* list : {"roots", "children"}) {
        auto nodes = node.find(list);
        if (nodes == node.end() || !nodes->is_array()) continue;
        for (const auto& child : *nodes) Each(child, visit);
    }
}

const engine::Json* DocumentNodes::ComponentFields(const engine::Json& node, std::string_view type) {
    auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return nullptr;
    for (const auto& component : *components) {
        if (component.is_object() && component.value("type", "") == type) {
            static const engine::Json empty = engine::Json::object();
            auto fields = component.find("fields");
            return fields != component.end() ? &*fields : &empty;
        }
    }
    return nullptr;
}

}  // namespace hexring
