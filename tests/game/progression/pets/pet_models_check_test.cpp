/*
 * Runs the pet model check on small scenes written as JSON and compares its reported problems with
 * the expected list. Each case splices its own model references into one scene template and states
 * how many pets are configured. A separate test runs the full content validation on the shipped
 * data and fails on the problems that carry the pet model prefix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"
#include "game/progression/pets/pet_models_check.h"
#include "support/engine_fixture.h"

namespace {

using hexring::ContentValidator;

// A scene whose carrier lists `entries`; Pet0 is complete, Pet1 has no spawn point.
std::string scene(const std::string& entries, bool constraint = true) {
    // `entries` goes verbatim into the `allPets` array, so it must be a list of quoted
    // "path#Component" references. Rock exists but has no PetController, and Pets/Gone is no
    // object at all, which gives two different ways for a reference to name no model.
    return R"({"roots": [{"name": "Game", "children": [{"name": "Pets", "components": [
      {"type": "PetManager", "fields": {"allPets": [)" + entries + "]" +
           (constraint ? R"(, "constraint": "Pets#PositionConstraint")" : "") + R"(}}],
      "children": [
        {"name": "Pet0", "components": [{"type": "PetController", "fields": {"spawnPoint": "Pets/Pet0/S", "anim": "Pets/Pet0#Animator"}}]},
        {"name": "Pet1", "components": [{"type": "PetController", "fields": {"anim": "Pets/Pet1#Animator"}}]},
        {"name": "Rock"}]}]}]})";
}

struct Case {
    const char* name;
    std::string scene;
    // Only a surplus of models is a problem: two models for 1 pet are reported, while two
    // references for 4 pets raise no complaint about the count.
    std::size_t configured;
    std::vector<std::string> problems;
};

TEST(PetModelsCheck, NamesEachModelThatCannotShootAndEveryModelWithoutAConfiguredPet) {
    const Case cases[] = {
        {"complete", scene(R"("Pets/Pet0#PetController")"), 1, {}},
        {"no spawn point", scene(R"("Pets/Pet0#PetController", "Pets/Pet1#PetController")"), 2,
         {"pet model 1 of Pets has no spawnPoint"}},
        {"more models than pets", scene(R"("Pets/Pet0#PetController", "Pets/Pet0#PetController")"), 1,
         {"the pet manager on Pets has 2 pet models for 1 configured pets"}},
        {"no pet there", scene(R"("Pets/Rock#PetController", "Pets/Gone#PetController")"), 4,
         {"pet model 0 of Pets names no pet model", "pet model 1 of Pets names no pet model"}},
        {"no constraint", scene(R"("Pets/Pet0#PetController")", false), 1, {"the pet manager on Pets has no constraint"}},
        {"no pets in the scene", R"({"roots": [{"name": "Game"}]})", 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentValidator::Report report;
        hexring::PetModelsCheck::Check(engine::Json::parse(c.scene), c.configured, report);
        // The whole list is compared, so an extra problem, a changed order or a changed wording
        // fails the case.
        EXPECT_EQ(report.problems(), c.problems);
    }
}

class ShippedPets : public testing_support::EngineFixture {};

TEST_F(ShippedPets, EveryModelOfTheGameSceneCanShootAndHasAConfiguredPet) {
    for (const auto& problem : ContentValidator::Run()) {
        // `rfind` with position 0 can match only at the start, so this is a prefix test.
        // ADD_FAILURE does not stop the loop, and one run lists every such problem.
        if (problem.rfind("PetModels: ", 0) == 0) ADD_FAILURE() << problem;
    }
}

}  // namespace
