/*
 * Checks how a document that places templates is expanded into a plain node tree. The fixture
 * writes a gate template that itself places a lock template, then makes that folder the resource
 * root. One test follows a placement's name, position, overrides and extra children into the
 * result; the other covers templates that are absent or place themselves.
 */
#include <gtest/gtest.h>

#include "engine/data/json_value.h"
#include "game/foundation/data/document_nodes.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace {

using hexring::DocumentNodes;
using engine::Json;

class ExpandedDocuments : public testing_support::EngineFixture {
protected:
    // The base set-up runs first because e() is used below to redirect the resources. Parts/Loop
    // is written only after this, so templates must be readable when they are added later.
    void SetUp() override {
        EngineFixture::SetUp();
        // A gate whose lock is a template of its own.
        content.write("Parts/Lock", R"({"name": "Lock", "components": [{"type": "Lock", "fields": {"health": 4}}]})");
        content.write("Parts/Gate", R"({"name": "Gate", "layer": 6,
            "components": [{"type": "Gate", "fields": {"ID": 0, "value": 2}}],
            "children": [{"name": "Body", "components": [{"type": "Look", "fields": {"skin": 1}}]},
                         {"template": "Parts/Lock", "name": "Lock"}]})");
        e().resources().setRoot(content.root());
    }

    testing_support::ContentFolder content;
};

// Looks at direct children only and returns the first match, or null. The pointer refers into the
// given node, so that document has to outlive it; the node must have a children list.
const Json* child(const Json& node, const char* name) {
    for (const auto& c : node["children"]) {
        if (c.value("name", "") == name) return &c;
    }
    return nullptr;
}

// Override keys are either a component type on the placed root, such as "Gate", or a node path and
// a type joined by '#', such as "Body#Look". "Nowhere#Look" matches no node and must not disturb
// the others.
TEST_F(ExpandedDocuments, APlacedTemplateTakesTheNodesNameTransformOverridesAndChildren) {
    const Json level = Json::parse(R"({"name": "Level", "children": [
        {"template": "Parts/Gate", "name": "Gate_3", "position": {"x": 2.3, "y": 0, "z": 40},
         "overrides": {"Gate": {"ID": 3}, "Body#Look": {"skin": 2}, "Lock#Lock": {"health": 2}, "Nowhere#Look": {"skin": 9}},
         "children": [{"name": "Extra"}]}]})");
    const Json expanded = DocumentNodes::Expanded(level);
    const Json* gate = child(expanded, "Gate_3");
    ASSERT_NE(gate, nullptr) << expanded.dump();
    EXPECT_EQ((*gate)["position"]["z"], 40);
    EXPECT_EQ((*gate)["layer"], 6);
    // Overrides merge field by field: ID goes from 0 to 3, while value keeps the template's 2.
    EXPECT_EQ(*DocumentNodes::ComponentFields(*gate, "Gate"), Json::parse(R"({"ID": 3, "value": 2})"));
    EXPECT_EQ((*DocumentNodes::ComponentFields(*child(*gate, "Body"), "Look"))["skin"], 2);
    // The nested template is expanded too, and the override reaches into it.
    EXPECT_EQ((*DocumentNodes::ComponentFields(*child(*gate, "Lock"), "Lock"))["health"], 2);
    EXPECT_NE(child(*gate, "Extra"), nullptr);
    // The template itself is untouched for the next placement.
    const Json again = DocumentNodes::Expanded(Json::parse(R"({"template": "Parts/Gate"})"));
    // ID is 0 again, which would be 3 if the earlier override had been written into a shared copy
    // of the template.
    EXPECT_EQ((*DocumentNodes::ComponentFields(again, "Gate"))["ID"], 0);
}

TEST_F(ExpandedDocuments, AMissingOrSelfPlacingTemplateEndsAsAnEmptyNode) {
    content.write("Parts/Loop", R"({"name": "Loop", "children": [{"template": "Parts/Loop"}]})");
    const Json expanded = DocumentNodes::Expanded(Json::parse(R"({"children": [
        {"template": "Parts/Missing", "name": "Gone"}, {"template": "Parts/Loop", "name": "Loop"}]})"));
    ASSERT_EQ(expanded["children"].size(), 2u);
    EXPECT_EQ(expanded["children"][0], Json::parse(R"({"name": "Gone"})"));
    int depth = 0;
    // Each level of Loop has a single child, so following index 0 walks the whole chain. The count
    // has to stay finite: expansion must cut the self-placement off after at most 17 levels.
    for (const Json* node = &expanded["children"][1]; node->contains("children"); node = &(*node)["children"][0]) ++depth;
    EXPECT_LE(depth, 17);
}

}  // namespace
