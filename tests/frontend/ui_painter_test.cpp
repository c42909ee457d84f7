/*
 * Builds small canvases, paints them with UiPainter into an ImGui draw list and reads the
 * vertices, indices and clip rectangles back, so the checks need no picture. Each test adds
 * graphics under root, calls paint, which steps the engine and then paints through the letterbox,
 * and finds its graphics in the list by their exact colour or texture. The draw list is shared by
 * successive paints and paint does not empty it, so a test that compares frames has to start a new
 * one or reset the list. The label tests also watch the painter's store of text layouts, which is
 * kept from one paint to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/json_value.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_material.h"
#include "engine/ui/ui_fixture.h"
#include "frontend/imgui_session.h"
#include "frontend/ui_painter.h"

namespace {

using engine::Color;
using engine::Vector2;
using frontend::Letterbox;
using frontend::UiPainter;

// A made-up id, used here to recognise the sprite's draw commands by comparison.
const ImTextureID spriteTexture = reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(42));

// A 1000 x 960 window over the 1080 x 1920 screen: half size, 230 points of bar on each side.
class UiPainting : public ui_testing::UiTest {
protected:
    // The session has to exist before the painter, which is built with the session's fonts.
    void SetUp() override {
        UiTest::SetUp();
        session.emplace();
        // Stands in for the sprite loader: it notes each name in the order asked and knows one
        // sprite, "panel". Any other name gets no texture, which is how the missing sprite case is
        // reached.
        painter.emplace(*session->fonts, [this](std::string_view name) -> std::optional<UiPainter::SpriteTexture> {
            asked.emplace_back(name);
            if (name != "panel") return std::nullopt;
            UiPainter::SpriteTexture t;
            t.id = spriteTexture;
            t.width = 64;
            t.height = 32;
            t.border = {8, 8, 8, 8};
            return t;
        });
        root = &canvas().gameObject();
    }
    // Reverse order of SetUp: the painter goes before the session whose fonts it was given.
    void TearDown() override {
        painter.reset();
        session.reset();
        UiTest::TearDown();
    }
    // Returns the painter's count of graphics drawn, which leaves out those that are skipped. A
    // second call in the same frame appends to what the first one drew.
    int paint() {
        step();
        return painter->paintCanvases(session->list(), letterbox);
    }
    // A label of size 40 centred in a 600 x 100 rectangle in the middle of the screen.
    engine::Text& label(const std::string& content) {
        auto& text = box(*root, "Label", {540, 960}, {600, 100}).gameObject().addComponent<engine::Text>();
        text.setText(content);
        text.setFontSize(40);
        text.setAlignment(engine::Alignment::MiddleCenter);
        return text;
    }
    // The bounds of the vertices of exactly this colour.
    std::pair<ImVec2, ImVec2> boundsOf(ImU32 color, int* count = nullptr) {
        // The limits start inside out, so the first matching vertex sets both. With no match they
        // stay that way and the count is 0, so check the count before relying on the bounds.
        ImVec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        int n = 0;
        for (const ImDrawVert& v : session->list().VtxBuffer) {
            if (v.col != color) continue;
            lo = {std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y)};
            hi = {std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y)};
            ++n;
        }
        if (count) *count = n;
        return {lo, hi};
    }

    std::optional<frontend_testing::ImGuiSession> session;
    std::optional<UiPainter> painter;
    // Screen y grows upwards and window y downwards, so a screen point (x, y) lands at (230 + x /
    // 2, 960 - y / 2). The expected numbers in the tests below come from this.
    Letterbox letterbox{{1000, 960}, {engine::Screen::width(), engine::Screen::height()}};
    std::vector<std::string> asked;
    engine::GameObject* root = nullptr;
};

TEST_F(UiPainting, AnImageCoversItsRectangleThroughTheLetterbox) {
    panel(*root, "Red", {540, 960}, {400, 200}).setColor(Color::red());
    EXPECT_EQ(paint(), 1);
    int n = 0;
    const auto [lo, hi] = boundsOf(UiPainter::toColor(Color::red()), &n);
    EXPECT_GT(n, 0);
    // The panel spans 340 to 740 across and 860 to 1060 up the screen. Halved, that is 170 to 370
    // past the bar, and 960 - 530 = 430 to 960 - 430 = 530 down the window.
    EXPECT_NEAR(lo.x, 230 + 170, 1.0f);
    EXPECT_NEAR(hi.x, 230 + 370, 1.0f);
    EXPECT_NEAR(lo.y, 430, 1.0f);
    EXPECT_NEAR(hi.y, 530, 1.0f);
}

TEST_F(UiPainting, GroupsFadeAndSeeThroughGraphicsAreSkipped) {
    auto& faded = panel(*root, "Faded", {300, 300}, {100, 100});
    faded.setColor(Color::green());
    faded.gameObject().addComponent<engine::CanvasGroup>().setAlpha(0.5f);
    panel(*root, "Gone", {600, 600}, {100, 100}).setColor(Color{0, 0, 1, 0});
    // Two panels are on the canvas but one is counted: the panel with alpha 0 is skipped, while
    // the group's 0.5 only halves the alpha of the other.
    EXPECT_EQ(paint(), 1);
    int n = 0;
    boundsOf(UiPainter::toColor(Color{0, 1, 0, 0.5f}), &n);
    EXPECT_GT(n, 0);
    boundsOf(UiPainter::toColor(Color::blue()), &n);
    EXPECT_EQ(n, 0);
}

TEST_F(UiPainting, AMaskClipsWhatLiesBelowIt) {
    auto& viewport = panel(*root, "Viewport", {540, 960}, {200, 200});
    viewport.gameObject().addComponent<engine::RectMask>();
    // The content is five times as wide and high as its parent, so it reaches past the mask on
    // every side.
    panel(viewport.gameObject(), "Content", {100, 100}, {1000, 1000});
    paint();
    // The content's draw command carries the mask's rectangle in window points.
    const ImVec4 expected{230 + 220, 430, 230 + 320, 530};
    bool found = false;
    for (const ImDrawCmd& cmd : session->list().CmdBuffer) {
        // A command without indices draws nothing, so its clip rectangle proves nothing.
        if (cmd.ElemCount == 0) continue;
        found = found || (std::abs(cmd.ClipRect.x - expected.x) < 0.5f && std::abs(cmd.ClipRect.y - expected.y) < 0.5f &&
                          std::abs(cmd.ClipRect.z - expected.z) < 0.5f && std::abs(cmd.ClipRect.w - expected.w) < 0.5f);
    }
    EXPECT_TRUE(found);
}

// Masks off the screen's middle, so that a clip turned upside down in the window shows.
TEST_F(UiPainting, NestedMasksClipToTheirOverlapAndMasksThatMissEachOtherHideAll) {
    auto& viewport = panel(*root, "Viewport", {540, 960}, {400, 400});
    viewport.gameObject().addComponent<engine::RectMask>();
    // Child positions count from the parent's lower left corner, here (340, 760). The strip's
    // centre is therefore (640, 1010) and it spans 440 to 840 across; the viewport ends at 740 and
    // cuts off its right part.
    auto& strip = panel(viewport.gameObject(), "Strip", {300, 250}, {400, 100});
    strip.gameObject().addComponent<engine::RectMask>();
    panel(strip.gameObject(), "Content", {200, 50}, {1000, 1000}).setColor(Color::red());
    // Its centre is at 340 - 300 = 40, so it spans -10 to 90, wholly left of the viewport's edge
    // at 340. The two clips have no overlap, and the green child must leave no vertices.
    auto& outside = panel(viewport.gameObject(), "Outside", {-300, 200}, {100, 100});
    outside.gameObject().addComponent<engine::RectMask>();
    panel(outside.gameObject(), "Hidden", {50, 50}, {10, 10}).setColor(Color::green());
    // The viewport, the strip and the content; the outside mask shows nothing of its own.
    EXPECT_EQ(paint(), 3);
    int green = 0;
    boundsOf(UiPainter::toColor(Color::green()), &green);
    EXPECT_EQ(green, 0);
    // The overlap, 440..740 x 960..1060 on the screen, in window points.
    const ImVec4 expected{230 + 220, 430, 230 + 370, 480};
    const ImU32 red = UiPainter::toColor(Color::red());
    bool found = false;
    for (const ImDrawCmd& cmd : session->list().CmdBuffer) {
        bool holdsRed = false;
        for (unsigned k = 0; k < cmd.ElemCount; ++k) {
            // Clipping belongs to a command, not to a vertex, so the command that draws the red
            // content is found through its indices. Each index is relative to the command's own
            // VtxOffset, which has to be added.
            holdsRed = holdsRed || session->list().VtxBuffer[cmd.VtxOffset + session->list().IdxBuffer[cmd.IdxOffset + k]].col == red;
        }
        if (!holdsRed) continue;
        found = true;
        // Each command that holds red is checked, so content split over several commands must be
        // clipped alike in all of them.
        EXPECT_NEAR(cmd.ClipRect.x, expected.x, 0.5f);
        EXPECT_NEAR(cmd.ClipRect.y, expected.y, 0.5f);
        EXPECT_NEAR(cmd.ClipRect.z, expected.z, 0.5f);
        EXPECT_NEAR(cmd.ClipRect.w, expected.w, 0.5f);
    }
    EXPECT_TRUE(found);
}

TEST_F(UiPainting, SpritesAreSlicedByTheirBorderAndMissingOnesAreFlat) {
    auto& sliced = panel(*root, "Sliced", {540, 960}, {400, 200});
    sliced.setSprite("panel");
    sliced.setType(engine::ImageType::Sliced);
    panel(*root, "Missing", {100, 100}, {50, 50}).setSprite("nowhere");
    paint();
    // One lookup for each image, in drawing order; asking twice for the same sprite in this paint
    // would fail here too.
    EXPECT_EQ(asked, (std::vector<std::string>{"panel", "nowhere"}));
    int textured = 0;
    for (const ImDrawCmd& cmd : session->list().CmdBuffer) {
        // ElemCount counts indices, and a quad is two triangles of three, so nine slices make 54.
        // The missing sprite's panel is drawn without this texture and adds nothing to the sum.
        if (cmd.TextureId == spriteTexture) textured += static_cast<int>(cmd.ElemCount);
    }
    EXPECT_EQ(textured, 9 * 6);  // nine quads
}

TEST_F(UiPainting, AFilledImageDrawsOnlyItsShare) {
    auto& fill = panel(*root, "Fill", {540, 960}, {200, 200});
    fill.setColor(Color{1, 1, 0, 1});
    fill.setType(engine::ImageType::Filled);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    fill.setFillAmount(0.25f);
    paint();
    int n = 0;
    const auto [lo, hi] = boundsOf(UiPainter::toColor(Color{1, 1, 0, 1}), &n);
    EXPECT_EQ(n, 6);
    // The image's left edge is at 440 on the screen, 220 in window points. A quarter of its 200
    // units is 50, or 25 points, measured from that edge.
    EXPECT_NEAR(lo.x, 230 + 220, 0.01f);
    EXPECT_NEAR(hi.x, 230 + 220 + 25, 0.01f);
    fill.setFillAmount(0.0f);
    // The list still holds the first paint, so an unchanged size means that the second one added
    // no vertices.
    const int before = session->list().VtxBuffer.Size;
    paint();
    EXPECT_EQ(session->list().VtxBuffer.Size, before);
}

TEST_F(UiPainting, TextIsPlacedByItsAlignmentInItsColours) {
    auto& text = label("Go <color=#00FF00>now</color>");
    text.setColor(Color::white());
    paint();
    int white = 0, green = 0;
    // The two words are told apart by colour alone, so the tag's #00FF00 has to come out as
    // exactly Color::green().
    const auto [lo, hi] = boundsOf(UiPainter::toColor(Color::white()), &white);
    const auto [glo, ghi] = boundsOf(UiPainter::toColor(Color::green()), &green);
    EXPECT_GT(white, 0);
    EXPECT_GT(green, 0);
    // Centred on the rectangle's centre (500, 480), the green word right of the white one.
    EXPECT_NEAR((lo.x + ghi.x) / 2, 500, 2.0f);
    EXPECT_GT(glo.x, hi.x - 1);
    // The font size of 40 is 20 points in the window; the glyphs must stay within 20 points of the
    // centre line, above and below.
    EXPECT_GT(lo.y, 480 - 20);
    EXPECT_LT(ghi.y, 480 + 20);
}

// What one painted frame put in the draw list, to compare with another's.
std::vector<std::tuple<float, float, float, float, ImU32>> verticesOf(const ImDrawList& list) {
    // Texture coordinates are kept as well, so a different glyph drawn in the same place counts as
    // a difference.
    std::vector<std::tuple<float, float, float, float, ImU32>> out;
    for (const ImDrawVert& v : list.VtxBuffer) out.emplace_back(v.pos.x, v.pos.y, v.uv.x, v.uv.y, v.col);
    return out;
}

// One way to change a label, and whether it must cost a new layout. The name becomes part of the
// test's name, so it has to be unique and made of letters, digits or underscores.
struct LabelChange {
    const char* name;
    std::function<void(engine::Text&, engine::RectTransform&)> change;
    bool laidOutAgain;
};

class LabelLayouts : public UiPainting, public ::testing::WithParamInterface<LabelChange> {};

// A label changed in one way is laid out again only when the change is one its layout reads, and
// either way it paints as a painter that never saw it before paints it.
TEST_P(LabelLayouts, AreMadeAgainOnlyWhenWhatTheyReadChanged) {
    auto& text = label("Go <b>now</b>");
    paint();
    // The number of layouts made is a running total, so the later check compares the difference: 1
    // more if the change affects the layout, otherwise 0.
    const std::size_t made = painter->textLayouts().layoutsMade();

    GetParam().change(text, text.rectTransform());
    // Without a new frame the list would hold the label from before the change as well, and could
    // not match the single paint of the cold painter.
    session->nextFrame();
    paint();
    EXPECT_EQ(painter->textLayouts().layoutsMade(), made + (GetParam().laidOutAgain ? 1 : 0));

    const auto warm = verticesOf(session->list());
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(warm.empty());
    // It shares the session's fonts, so glyphs have the same texture coordinates. It paints
    // directly instead of through paint(), so the engine does not step between the two pictures.
    UiPainter cold(*session->fonts, [](std::string_view) { return std::nullopt; });
    session->nextFrame();
    cold.paintCanvases(session->list(), letterbox);
    EXPECT_EQ(warm, verticesOf(session->list()));
}

// Moving or fading a label keeps its layout, because place and group alpha are applied when
// painting. Its own colour does not: the layout stores a colour in each piece. The rectangle's
// size counts because text is aligned within it. The last case changes the font size through
// readFields instead of a setter, and that must be noticed too.
INSTANTIATE_TEST_SUITE_P(
    Changes, LabelLayouts,
    ::testing::Values(
        LabelChange{"Nothing", [](engine::Text&, engine::RectTransform&) {}, false},
        LabelChange{"Moved", [](engine::Text&, engine::RectTransform& rt) { rt.setAnchoredPosition({300, 400}); }, false},
        LabelChange{"FadedByAGroup",
                    [](engine::Text& t, engine::RectTransform&) { t.gameObject().addComponent<engine::CanvasGroup>().setAlpha(0.5f); },
                    false},
        LabelChange{"Text", [](engine::Text& t, engine::RectTransform&) { t.setText("Go <b>later</b>"); }, true},
        LabelChange{"FontSize", [](engine::Text& t, engine::RectTransform&) { t.setFontSize(30); }, true},
        LabelChange{"RichTextOff", [](engine::Text& t, engine::RectTransform&) { t.setRichText(false); }, true},
        LabelChange{"Alignment", [](engine::Text& t, engine::RectTransform&) { t.setAlignment(engine::Alignment::LowerRight); }, true},
        LabelChange{"Colour", [](engine::Text& t, engine::RectTransform&) { t.setColor(Color::red()); }, true},
        LabelChange{"RectSize", [](engine::Text&, engine::RectTransform& rt) { rt.setSizeDelta({300, 160}); }, true},
        LabelChange{"ReadFromADocument",
                    [](engine::Text& t, engine::RectTransform&) { t.readFields(engine::Json::parse(R"({"fontSize": 52})")); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A layout is kept only while its label is drawn, so the store does not grow with labels that have
// come and gone. Both ways out are tried: a label disabled but still present, and one whose object
// is destroyed.
TEST_F(UiPainting, LabelsNoLongerDrawnAreForgotten) {
    auto& first = box(*root, "First", {540, 960}, {600, 100}).gameObject().addComponent<engine::Text>();
    first.setText("one");
    auto& second = box(*root, "Second", {540, 600}, {600, 100}).gameObject().addComponent<engine::Text>();
    second.setText("two");
    paint();
    EXPECT_EQ(painter->textLayouts().size(), 2u);
    first.setEnabled(false);
    paint();
    EXPECT_EQ(painter->textLayouts().size(), 1u);
    e().destroy(second.gameObject());
    step();
    paint();
    EXPECT_EQ(painter->textLayouts().size(), 0u);
}

TEST_F(UiPainting, ARawImageShowsItsUvRectangle) {
    auto& rt = box(*root, "Raw", {540, 960}, {100, 100});
    auto& raw = rt.gameObject().addComponent<engine::RawImage>();
    raw.setTexture("panel");
    // The rectangle covers u from 0.25 to 0.75 and v from 0.5 to 1 counted upwards. Counted from
    // the top row, as the texture is, v runs from 1 - 1 = 0 to 1 - 0.5 = 0.5.
    raw.setUvRect({0.25f, 0.5f, 0.5f, 0.5f});
    paint();
    std::vector<ImVec2> uvs;
    for (const ImDrawVert& v : session->list().VtxBuffer) {
        if (v.col == UiPainter::toColor(Color::white())) uvs.push_back(v.uv);
    }
    // A single quad with four shared corners; more vertices would mean the picture was cut up.
    ASSERT_EQ(uvs.size(), 4u);
    for (const ImVec2& uv : uvs) {
        EXPECT_TRUE(uv.x == 0.25f || uv.x == 0.75f) << uv.x;
        EXPECT_TRUE(uv.y == 0.0f || uv.y == 0.5f) << uv.y;  // v up in the rectangle, rows top first in the texture
    }
}

// The loading screen's mask dissolves with its material's "_Value": whole at 0, gone at 1, and in
// between about that share of it gone, in cells, the same cells on every frame.
TEST_F(UiPainting, ADissolvingImageFallsApartAsItsValueGrows) {
    auto& mask = panel(*root, "Mask", {540, 960}, {600, 600});
    mask.setColor(Color{0.2f, 0.4f, 0.6f, 1});
    auto material = std::make_shared<engine::UiMaterial>();
    material->setShader("UI/Dissolve");
    mask.setMaterial(material);
    // The alpha bits are masked off because cells may be partly faded; colour alone identifies the
    // image's triangles.
    const ImU32 rgb = UiPainter::toColor(Color{0.2f, 0.4f, 0.6f, 1}) & ~IM_COL32_A_MASK;
    // The share of the image's area still drawn, each cell weighted by its alpha.
    auto shown = [&](float value) {
        material->setFloat("_Value", value);
        // Empties the list so that the area is that of this paint and not the sum of all calls so
        // far. The image shares the material, so the new value reaches it without setting it
        // again.
        session->list()._ResetForNewFrame();
        paint();
        const auto& list = session->list();
        double area = 0;
        for (int k = 0; k + 2 < list.IdxBuffer.Size; k += 3) {
            const ImDrawVert& a = list.VtxBuffer[list.IdxBuffer[k]];
            const ImDrawVert& b = list.VtxBuffer[list.IdxBuffer[k + 1]];
            const ImDrawVert& c = list.VtxBuffer[list.IdxBuffer[k + 2]];
            if ((a.col & ~IM_COL32_A_MASK) != rgb) continue;
            const double alpha = ((a.col >> IM_COL32_A_SHIFT) & 0xFF) / 255.0;
            // Half the cross product of two edges is a triangle's area; the absolute value makes
            // the winding irrelevant. Undissolved, the two halves of the 300 x 300 point square
            // give 45000 each, and the share is 1.
            area += alpha * std::abs((b.pos.x - a.pos.x) * (c.pos.y - a.pos.y) - (c.pos.x - a.pos.x) * (b.pos.y - a.pos.y)) / 2;
        }
        return area / (300.0 * 300.0);  // 600 canvas units at half size
    };
    EXPECT_NEAR(shown(0.0f), 1.0, 1e-3);
    // Whole cells vanish, so the share only roughly follows the value in between. The two ends are
    // held much tighter, with exactly nothing left at 1.
    EXPECT_NEAR(shown(0.5f), 0.5, 0.1);
    EXPECT_NEAR(shown(0.9f), 0.1, 0.06);
    EXPECT_EQ(shown(1.0f), 0.0);
    // The same value must give the very same area, also after the mask was gone at 1: the pattern
    // depends on the value and not on the frame.
    const double once = shown(0.3f);
    EXPECT_EQ(shown(0.3f), once);
    double previous = 1.0;
    for (float v = 0.05f; v < 1.0f; v += 0.05f) {
        const double now = shown(v);
        // A cell that has gone may not come back as the value grows. The small margin allows for
        // rounding in the sum.
        EXPECT_LE(now, previous + 1e-9) << v;
        previous = now;
    }
}

// Sizes no screen has: what is painted stays finite and bounded instead of overflowing.
TEST_F(UiPainting, ExtremeSizesPaintFiniteGeometry) {
    // Drawn one by one, tiles from a 64 x 32 sprite would run to billions along each side, so the
    // bound on vertices below holds only if the painter limits them.
    auto& tiled = panel(*root, "Tiled", {540, 960}, {1e12f, 1e12f});
    tiled.setSprite("panel");
    tiled.setType(engine::ImageType::Tiled);
    auto& mask = panel(*root, "Mask", {540, 960}, {1e12f, 1e12f});
    auto material = std::make_shared<engine::UiMaterial>();
    material->setShader("UI/Dissolve");
    material->setFloat("_Value", 0.5f);
    mask.setMaterial(material);
    auto& rt = box(*root, "Shout", {540, 960}, {800, 200});
    // The percentage is close to the largest float, about 3.4e38, so a further multiplication can
    // overflow to infinity. Ordinary text follows in the same label, so the huge run's size can
    // also spoil the position of its neighbour.
    rt.gameObject().addComponent<engine::Text>().setText("<size=3e38%>HUGE</size> and small");
    paint();
    const auto& list = session->list();
    EXPECT_GT(list.VtxBuffer.Size, 0);
    EXPECT_LT(list.VtxBuffer.Size, 200000);
    for (const ImDrawVert& v : list.VtxBuffer) {
        // Stops at the first bad vertex, since one overflow could otherwise report thousands of
        // them.
        ASSERT_TRUE(std::isfinite(v.pos.x) && std::isfinite(v.pos.y)) << v.pos.x << ", " << v.pos.y;
    }
}

}  // namespace
