/*
 * Lays out parsed rich text with the session's fonts and checks the resulting pieces: their place
 * in the box, line spacing, fonts, colours and sprites. Positions count from the box's top left,
 * with y growing downwards, and nothing is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/rich_text.h"
#include "frontend/imgui_session.h"
#include "frontend/text_layout.h"

namespace {

using engine::Alignment;
using engine::Color;
using engine::Vector2;
using frontend::TextLayout;

class TextLayouts : public ::testing::Test {
protected:
    std::vector<TextLayout::Piece> lay(const std::string& text, float size, Alignment a, Vector2 box = {400, 200}) {
        return TextLayout::layout(engine::RichText::parse(text, size), size, a, box, Color::white(), *session.fonts);
    }
    // The ascent as a share of the font size; times a run's size it gives the distance from the
    // top of the glyph box to the baseline.
    float ascent() const {
        const ImFont* f = session.fonts->face(false, false);
        return f->Ascent / f->FontSize;
    }
    frontend_testing::ImGuiSession session;
};

TEST_F(TextLayouts, TheFontsAreDejaVu) { EXPECT_TRUE(session.fonts->usesDejaVu()); }

TEST_F(TextLayouts, TheBlockSitsInTheBoxAsTheAlignmentSays) {
    const Vector2 box{400, 200};
    for (int a = 0; a < 9; ++a) {
        const auto pieces = lay("Wand", 40, static_cast<Alignment>(a), box);
        ASSERT_EQ(pieces.size(), 1u);
        const auto& p = pieces[0];
        const float width = p.width, height = 40 * TextLayout::lineHeight;
        // The alignment's number splits into column a % 3 and row a / 3. For 5 that is right (2)
        // and middle (1): the line is 48 high, its top is (200 - 48) / 2 = 76 and the glyph box
        // starts at 80.
        const float left = a % 3 == 0 ? 0 : (a % 3 == 1 ? (box.x - width) / 2 : box.x - width);
        const float top = a / 3 == 0 ? 0 : (a / 3 == 1 ? (box.y - height) / 2 : box.y - height);
        EXPECT_NEAR(p.x, left, 1e-3f) << a;
        // The glyph box is centred in its line.
        EXPECT_NEAR(p.y, top + (height - 40) / 2, 1e-3f) << a;
        // The expected places are worked out from the piece's own width, so a width of zero would
        // pass them unnoticed.
        EXPECT_GT(width, 40.0f);
    }
}

TEST_F(TextLayouts, LinesStackAndRunsOfOneLineShareABaseline) {
    const auto pieces = lay("Big <size=50%>small</size><br><b>bold</b>\nlast", 40, Alignment::UpperLeft);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_FLOAT_EQ(pieces[0].y + 40 * ascent(), pieces[1].y + 20 * ascent());
    EXPECT_NEAR(pieces[1].x, pieces[0].width, 1e-3f);
    EXPECT_NEAR(pieces[2].y - pieces[0].y, 48, 1e-3f);
    EXPECT_NEAR(pieces[3].y - pieces[2].y, 48, 1e-3f);
    EXPECT_EQ(pieces[2].font, session.fonts->face(true, false));
    EXPECT_EQ(pieces[0].font, session.fonts->face(false, false));
    // A trailing newline still opens a second line, which counts in the height.
    EXPECT_EQ(TextLayout::measure(engine::RichText::parse("a\n", 30), 30, *session.fonts).y, 2 * 36.0f);
}

TEST_F(TextLayouts, ColouredRunsAndSpritesKeepTheirPlace) {
    const auto pieces = lay("<color=red>1</color><sprite name=coin> x <sprite=3>", 30, Alignment::UpperLeft);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].color, Color::red());
    EXPECT_TRUE(pieces[1].isSprite);
    EXPECT_EQ(pieces[1].spriteName, "coin");
    // A sprite is as wide as the font size, so the text after it starts 30 further right.
    EXPECT_EQ(pieces[1].width, 30.0f);
    EXPECT_NEAR(pieces[2].x, pieces[1].x + 30.0f, 1e-3f);
    EXPECT_EQ(pieces[2].color, Color::white());
    EXPECT_EQ(pieces[3].spriteName, "3");
}

}  // namespace
