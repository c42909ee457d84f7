/*
 * Checks that the sphere cast helper sweeps along +z, keeps to the layer mask and returns its hits
 * sorted by distance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/e_helper.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

namespace {

using kelvaro::EHelper;

class SphereCastHelper : public testing_support::EngineFixture {
protected:
    void target(const std::string& name, engine::Vector3 position, int layer) {
        auto& go = engine::GameObject::create(name);
        go.transform().setPosition(position);
        go.setLayer(layer);
        // The targets are triggers, so the hits expected below also show that the cast includes
        // trigger colliders.
        go.addComponent<engine::BoxCollider>().isTrigger = true;
    }
    static std::vector<std::string> names(const std::vector<engine::RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->name());
        return out;
    }
};

// A ricochet's look-around: range 10 as radius and distance, shootable targets only (layer 6).
TEST_F(SphereCastHelper, CastsStraightAheadAgainstTheMaskNearestFirst) {
    target("farAhead", {0, 0, 18}, 6);
    target("hitJustNow", {0, 1.5f, 5}, 6);
    target("ahead", {4, 0, 20}, 6);
    target("scenery", {0, 0, 8}, 0);
    target("outOfRange", {0, 0, 40}, 6);
    // The mask 64 is 1 << 6. The sphere starts at z 5 and its front ends at 5 + 10 + 10 = 25, so
    // the target at z 40 stays out of reach. A target at the starting point already overlaps the
    // sphere and reports distance 0.
    const auto hits = EHelper::GetRaycastHitsWithSphereCast({0, 1.5f, 5}, 10, 10, 64);
    EXPECT_EQ(names(hits), (std::vector<std::string>{"hitJustNow", "farAhead", "ahead"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_LT(hits[1].distance, hits[2].distance);
    EXPECT_TRUE(EHelper::GetRaycastHitsWithSphereCast({0, 1.5f, 5}, 10, 10, 0).empty());
}

}  // namespace
