#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/ui/cutout_panel.h"
#include "ui_fixture.h"

namespace {

using engine::CutoutPanel;
using engine::Vector2;
using Spans = std::vector<CutoutPanel::Span>;

// A panel a little inside the screen (40..1040 x 60..1860) with, on the canvas beside it: a flat
// ellipse at the centre, a round circle overlapping its right end, a line turned 30 degrees higher
// up, and two holes that cut nothing: a hidden circle and a line of no length.
class Cutouts : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto& root = canvas();
        auto& object = box(root.gameObject(), "panel", {540, 960}, {1000, 1800}).gameObject();
        panel = &object.addComponent<CutoutPanel>();
        panel->circles = {box(root.gameObject(), "ellipse", {540, 960}, {400, 200}),
                          box(root.gameObject(), "round", {700, 960}, {200, 200})};
        auto& hidden = box(root.gameObject(), "hidden", {200, 200}, {200, 200});
        hidden.gameObject().setActive(false);
        panel->circles.emplace_back(hidden);
        auto& line = box(root.gameObject(), "line", {540, 1500}, {600, 100});
        line.gameObject().transform().setRotation(engine::Quaternion::euler(0, 0, 30));
        panel->lines = {line, box(root.gameObject(), "nothing", {900, 300}, {0, 250})};
        step();
    }

    CutoutPanel* panel = nullptr;
};

TEST_F(Cutouts, LeaveClearOnlyWhatTheirShownShapesCover) {
    const Vector2 along{std::cos(0.5235988f), std::sin(0.5235988f)}, across{-along.y, along.x};
    const Vector2 lineCentre{540, 1500};
    struct Case {
        const char* what;
        Vector2 point;
        bool cutOut;
    };
    for (const Case& c : {
             Case{"ellipse centre", {540, 960}, true},
             Case{"inside the ellipse's left end", {345, 960}, true},
             Case{"past the ellipse's left end", {335, 960}, false},
             Case{"inside its top", {540, 1055}, true},
             Case{"past its top", {540, 1065}, false},
             Case{"in its rectangle's corner, off the ellipse", {400, 1040}, false},
             Case{"in the overlapping circle", {790, 960}, true},
             Case{"along the turned line", lineCentre + along * 250.0f, true},
             Case{"past its end", lineCentre + along * 320.0f, false},
             Case{"across it, inside", lineCentre + across * 40.0f, true},
             Case{"across it, outside", lineCentre + across * 60.0f, false},
             Case{"in the line's rectangle were it not turned", {800, 1500}, false},
             Case{"a hidden circle", {200, 200}, false},
             Case{"a line of no length", {900, 300}, false},
         }) {
        EXPECT_EQ(panel->isCutOut(c.point), c.cutOut) << c.what;
    }
}

TEST_F(Cutouts, DarkenTheRowsBetweenTheirHoles) {
    const auto expectSpans = [&](float y, const Spans& want) {
        const Spans got = panel->darkSpans(y);
        ASSERT_EQ(got.size(), want.size()) << "row " << y;
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(got[i].from, want[i].from, 0.01f) << "row " << y;
            EXPECT_NEAR(got[i].to, want[i].to, 0.01f) << "row " << y;
        }
    };
    expectSpans(960, {{40, 340}, {800, 1040}});  // the ellipse and the circle merge
    expectSpans(200, {{40, 1040}});              // the hidden circle cuts nothing
    expectSpans(300, {{40, 1040}});              // nor does the line of no length
    expectSpans(20, {});                         // below the panel
    expectSpans(1900, {});                       // above it

    // Every row agrees with the point test, away from the edges.
    for (float y = 61; y < 1860; y += 7) {
        const Spans spans = panel->darkSpans(y);
        for (float x = 41; x < 1040; x += 5) {
            bool dark = false, nearEdge = false;
            for (const auto& s : spans) {
                dark = dark || (x >= s.from && x <= s.to);
                nearEdge = nearEdge || std::fabs(x - s.from) < 0.5f || std::fabs(x - s.to) < 0.5f;
            }
            if (nearEdge) continue;
            ASSERT_EQ(dark, !panel->isCutOut({x, y})) << x << ", " << y;
        }
    }
}

TEST_F(Cutouts, FollowTheirHolesAndHitPointersEverywhere) {
    EXPECT_EQ(namesAt({540, 960}), (std::vector<std::string>{"panel"})) << "a hole is for the eye only";

    panel->circles[0]->gameObject().setActive(false);
    panel->circles[1]->gameObject().setActive(false);
    EXPECT_FALSE(panel->isCutOut({540, 960}));
    EXPECT_EQ(panel->darkSpans(960).size(), 1u);

    // A hole that goes is no hole.
    e().destroy(panel->lines[0]->gameObject());
    step();
    EXPECT_FALSE(panel->isCutOut({540, 1500}));
    EXPECT_EQ(panel->darkSpans(1500).size(), 1u);
}

}  // namespace
