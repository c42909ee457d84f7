#pragma once

#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/rich_text_run.h"

namespace engine {

// A label: its content (rich text unless switched off), font size, colour and alignment. Its
// preferred size, from the fixed font metrics, is what layout reads; changing what it measures
// marks the layout for a rebuild.
class Text : public ComponentOf<Text, Graphic>, public LayoutSource {
public:
    const std::string& text() const { return _text; }
    void setText(std::string text);
    float fontSize() const { return _fontSize; }
    // Sizes below 0, or not finite, are refused with a logged error.
    void setFontSize(float size);
    Alignment alignment() const { return _alignment; }
    void setAlignment(Alignment alignment) { _alignment = alignment; }
    bool richText() const { return _richText; }
    void setRichText(bool rich);

    // The content as runs; markup read only when rich text is on.
    std::vector<RichTextRun> runs() const;
    // The characters shown, without markup.
    std::string plainText() const;
    Vector2 preferredSize() const;

    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredWidth() const override { return preferredSize().x; }
    float preferredHeight() const override { return preferredSize().y; }

    void readFields(const Json& fields) override;

    static constexpr auto fields() {
        return std::tuple_cat(graphicFields(),
                              std::make_tuple(field("text", &Text::_text), field("fontSize", &Text::_fontSize),
                                              field("alignment", &Text::_alignment), field("richText", &Text::_richText)));
    }

protected:
    void onEnable() override { setLayoutDirty(); }
    void onDisable() override { setLayoutDirty(); }

private:
    void setLayoutDirty();

    std::string _text;
    float _fontSize = 36.0f;
    Alignment _alignment = Alignment::UpperLeft;
    bool _richText = true;
};

}  // namespace engine
