#include <gtest/gtest.h>

#include <cmath>

#include "engine/rendering/renderer.h"
#include "engine/scene/game_object.h"
#include "game/run/bound_calls.h"
#include "game/run/effects/object_exploder.h"
#include "support/child_named.h"
#include "support/expect_near.h"
#include "support/run_fixture.h"

namespace {

using testing_support::child;
using testing_support::expectNear;

// A crate at (0, 1, 0) whose hidden pieces sit beside it, on it, above and ahead of it, and
// behind it.
const char* kCrate = R"({"name": "Crate", "position": {"x": 0, "y": 1, "z": 0},
  "components": [{"type": "ObjectExploder", "fields": {"objects": ["Side", "Centre", "Top", "Back"],
                                                      "originalRend": "Model#MeshRenderer", "power": 3}}],
  "children": [{"name": "Model", "components": [{"type": "MeshRenderer"}]},
               {"name": "Side", "active": false, "position": {"x": 1, "y": 0, "z": 0}},
               {"name": "Centre", "active": false},
               {"name": "Top", "active": false, "position": {"x": 0, "y": 1, "z": 2}},
               {"name": "Back", "active": false, "position": {"x": 0, "y": 0, "z": -0.5}}]})";

using ObjectExploderTest = run_testing::RunTest;

// The pieces hop out along their way from the crate's centre and land at its height, then
// shrink away; a piece at the very centre lands where it is.
TEST_F(ObjectExploderTest, ABoomThrowsThePiecesOutwardAndShrinksThem) {
    auto& crate = build(kCrate);
    hexring::BoundCalls::Invoke(hexring::BoundCall{engine::Ref<engine::Object>(crate), "ObjectExploder.Boom", ""});
    EXPECT_FALSE(child(crate, "Model").getComponent<engine::Renderer>()->enabled());

    struct Case {
        const char* piece;
        engine::Vector3 landing;
    };
    const float ahead = 2.0f + 3.0f * 2.0f / std::sqrt(5.0f);  // its way out rises as well as leads
    const Case cases[] = {{"Side", {4, 1, 0}}, {"Centre", {0, 1, 0}}, {"Top", {0, 1, ahead}}, {"Back", {0, 1, -3.5f}}};
    for (const Case& c : cases) EXPECT_TRUE(child(crate, c.piece).activeSelf()) << c.piece;

    step(30);
    EXPECT_GT(child(crate, "Side").transform().position().y, 5.0f) << "mid-hop, high above the ground";
    step(32);  // a hop lasts a second
    for (const Case& c : cases) {
        engine::GameObject& piece = child(crate, c.piece);
        expectNear(piece.transform().position(), c.landing, 1e-3f, c.piece);
        EXPECT_GT(piece.transform().localScale().x, 0.5f) << c.piece;
    }
    step(20);
    for (const Case& c : cases) expectNear(child(crate, c.piece).transform().localScale(), engine::Vector3::zero(), 1e-4f, c.piece);
}

}  // namespace
