/*
 * Checks which layers collide after start-up, with and without a settings file. Each test hands
 * its settings to startWith(), which starts the engine, then asks layersCollide() and counts the
 * logged errors.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/physics/physics.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace {

class PhysicsSettingsTest : public testing_support::EngineFixture {
protected:
    // The file and the root must be in place before startUp(). Null writes no file at all.
    void startWith(const char* settings) {
        if (settings) content.write("Settings/Physics", settings);
        e().resources().setRoot(content.root());
        e().startUp();
    }
    testing_support::ContentFolder content;
};

// A projectile layer that meets the targets' layer only: nothing else, not even itself.
TEST_F(PhysicsSettingsTest, AListedLayerMeetsOnlyTheLayersOfItsMask) {
    // Mask 64 is 1 << 6, so layer 8 meets layer 6 alone. Layer 40 lies beyond the 32 bits of a
    // mask.
    startWith(R"({"$type": "PhysicsSettings", "layerCollisions": [
        {"layer": 8, "name": "Projectile", "mask": 64}, {"layer": 40, "mask": 1}]})");
    auto& physics = e().physics();
    EXPECT_TRUE(physics.layersCollide(8, 6));
    EXPECT_TRUE(physics.layersCollide(6, 8));
    for (int other : {0, 1, 5, 7, 8, 31}) EXPECT_FALSE(physics.layersCollide(8, other)) << other;
    EXPECT_TRUE(physics.layersCollide(0, 6)) << "layers not listed meet every layer";
    EXPECT_TRUE(physics.layersCollide(0, 0));
    // The bad entry costs one error and leaves the entry for layer 8 in force.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "names layer 40"), 1u);
}

TEST_F(PhysicsSettingsTest, WithoutTheFileEveryLayerMeetsEveryLayer) {
    startWith(nullptr);
    EXPECT_TRUE(e().physics().layersCollide(8, 0));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "Settings/Physics"), 0u);
}

}  // namespace
