/*
 * Tests the checks on hand content at two levels. Small scenes built as text go straight to
 * HandRigCheck, and the full list of problems is compared. Then one resource in a copy of the
 * shipped content is overwritten with a faulty one, and the whole ContentValidator must report
 * that fault once under the right check.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"
#include "game/run/combat/hand_rig_check.h"
#include "support/shipped_content.h"

namespace {

using hexring::ContentValidator;

// A hand with wands for `levels` and a glove activator with `objects` entries, deep in a scene.
std::string rig(const std::string& levels, int objects) {
    // Each character of levels is one wand entry, used both in its name and as its index, so
    // levels must be single digits. "02" gives Wand0 with index 0 and Wand2 with index 2. The
    // objects are named G0 upwards, and the pieces are joined by commas to keep the JSON valid.
    std::string wands;
    std::string names;
    for (char level : levels) {
        if (!wands.empty()) wands += ", ";
        wands += R"({"wand": "Wand)" + std::string(1, level) + R"(", "index": )" + std::string(1, level) + "}";
    }
    for (int i = 0; i < objects; ++i) names += std::string(i ? ", " : "") + "\"G" + std::to_string(i) + "\"";
    return R"({"roots": [{"name": "Game", "children": [{"name": "Player", "children": [
      {"name": "Hand", "components": [{"type": "HandModel", "fields": {"wandIndexData": [)" + wands + R"(]}}]},
      {"name": "Gloves", "components": [{"type": "GloveActivator", "fields": {"objects": [)" + names + R"(]}}]}]}]}]})";
}

// The problems are compared as a whole list, so their wording and order count, and an empty list
// means the scene must pass.
struct RigCase {
    std::string name;
    std::string scene;
    std::vector<std::string> problems;
};

// GoogleTest finds this by its name and prints the case name in place of the raw bytes of the
// struct.
void PrintTo(const RigCase& c, std::ostream* out) { *out << c.name; }

class HandRigDocuments : public ::testing::TestWithParam<RigCase> {};

// Five wand levels and three gloves.
TEST_P(HandRigDocuments, AreCheckedForAWandPerLevelAndAnObjectPerGlove) {
    ContentValidator::Report report;
    hexring::HandRigCheck::Check(engine::Json::parse(GetParam().scene), 5, 3, report);
    EXPECT_EQ(report.problems(), GetParam().problems);
}

// A scene without hand or gloves passes. Order, a second entry for level 0 and a spare level 7 do
// no harm, but a missing model or an empty name counts as no wand. Three gloves need four objects,
// as the first stands for no glove, so three objects are one short.
INSTANTIATE_TEST_SUITE_P(
    Scenes, HandRigDocuments,
    ::testing::Values(
        RigCase{"NoRigYet",
                R"({"roots": [{"name": "Game", "children": [
                    {"name": "Player", "components": [{"type": "PlayerController"}]}]}]})",
                {}},
        RigCase{"Complete", rig("01234", 4), {}},
        RigCase{"WandsInAnyOrderAndSpare", rig("4321007", 4), {}},
        RigCase{"ALevelWithoutAWand", rig("0134", 4), {"the hand Hand has no wand for wand level 2"}},
        RigCase{"AnEntryWithoutItsModel",
                R"({"roots": [{"name": "Hand", "components": [{"type": "HandModel", "fields": {"wandIndexData": [
                    {"wand": "A", "index": 0}, {"wand": "B", "index": 1}, {"index": 2}, {"wand": "", "index": 3},
                    {"wand": "E", "index": 4}]}}]}]})",
                {"the hand Hand has no wand for wand level 2", "the hand Hand has no wand for wand level 3"}},
        RigCase{"NoGloveForTheLast", rig("01234", 3),
                {"the glove activator Gloves has 3 objects for 3 gloves; it needs one more than the gloves"}}),
    [](const auto& info) { return info.param.name; });

// The text replaces the named resource. A problem belongs to the case when it starts with check,
// and reported needs to be just a part of it.
struct ContentFault {
    std::string name;
    std::string resource;
    std::string text;
    std::string check;
    std::string reported;
};

void PrintTo(const ContentFault& c, std::ostream* out) { *out << c.name; }

// Parameters and events are pasted in as comma-separated JSON objects without their brackets,
// while castSpeed is a bare name that gets its quotes here.
std::string handAnimator(const std::string& parameters, const std::string& castSpeed, const std::string& events) {
    return R"({"$type": "AnimatorController", "parameters": [)" + parameters + R"(],
      "layers": [{"states": [{"name": "Idle"}, {"name": "Cast", "speedParameter": ")" + castSpeed + R"(",
        "clip": {"length": 1.0, "loop": true, "events": [)" + events + "]}}]}]}";
}

// Disable carries a type here; the DisableAsAFloat case leaves it out, and the parameter then
// counts as absent.
const std::string kParameters = R"({"name": "FireRate"}, {"name": "MovementSpeed"}, {"name": "Disable", "type": 2},
                                   {"name": "SpellCastType"})";
const std::string kEvents = R"({"time": 0.1, "functionName": "PreviewBullet"}, {"time": 0.5, "functionName": "ThrowBullet"})";

class BrokenHandContent : public testing_support::ShippedContentCopy, public ::testing::WithParamInterface<ContentFault> {};

TEST_P(BrokenHandContent, IsReported) {
    const ContentFault& fault = GetParam();
    content.write(fault.resource, fault.text);
    std::vector<std::string> reported;
    for (const auto& problem : ContentValidator::Run()) {
        // Other checks may complain about the replaced resource as well, so the count below covers
        // this check's own problems.
        if (problem.starts_with(fault.check)) reported.push_back(problem);
    }
    ASSERT_EQ(reported.size(), 1u) << testing::PrintToString(reported);
    EXPECT_NE(reported[0].find(fault.reported), std::string::npos) << reported[0];
}

// The animator cases each spoil one part of an otherwise valid controller. ThrowBeforePreview
// lists the preview first but times it at 0.6, after the throw at 0.5, so it is the times that
// decide and not the order in the list.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenHandContent,
    ::testing::Values(
        ContentFault{"ThrowBeforePreview", "Animators/Hand",
                     handAnimator(kParameters, "FireRate",
                                  R"({"time": 0.6, "functionName": "PreviewBullet"},
                                      {"time": 0.5, "functionName": "ThrowBullet"})"),
                     "HandAnimator", "throws before it previews"},
        ContentFault{"NoThrow", "Animators/Hand",
                     handAnimator(kParameters, "FireRate", R"({"time": 0.1, "functionName": "PreviewBullet"})"),
                     "HandAnimator", "lacks PreviewBullet or ThrowBullet"},
        ContentFault{"CastAtItsOwnPace", "Animators/Hand", handAnimator(kParameters, "", kEvents), "HandAnimator",
                     "does not play at FireRate"},
        ContentFault{"DisableAsAFloat", "Animators/Hand",
                     handAnimator(R"({"name": "FireRate"}, {"name": "MovementSpeed"}, {"name": "Disable"},
                                     {"name": "SpellCastType"})",
                                  "FireRate", kEvents),
                     "HandAnimator", "no parameter Disable"},
        ContentFault{"AHandShortOfTheTopWand", "Scenes/Game", rig("0123", 6), "HandRig", "no wand for wand level 4"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
