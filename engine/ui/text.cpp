/*
 * Holds a label's content and tells layout how large it wants to be. preferredSize splits the text
 * into runs and measures them, so a change to the text, size or markup switch marks the
 * RectTransform for a layout rebuild. Those setters compare first, and assigning an equal value
 * causes no rebuild.
 */
#include "engine/ui/text.h"

#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

namespace engine {

void Text::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    setLayoutDirty();
}

void Text::setFontSize(float size) {
    if (!(std::isfinite(size) && size >= 0.0f)) {
        Log::error("Text: font size " + std::to_string(size) + " refused");
        return;
    }
    if (size == _fontSize) return;
    _fontSize = size;
    setLayoutDirty();
}

void Text::setRichText(bool rich) {
    if (rich == _richText) return;
    _richText = rich;
    setLayoutDirty();
}

std::vector<RichTextRun> Text::runs() const {
    if (_richText) return RichText::parse(_text, _fontSize);
    RichTextRun plain;
    plain.text = _text;
    plain.size = _fontSize;
    return {plain};
}

std::string Text::plainText() const { return _richText ? RichText::stripTags(_text) : _text; }

Vector2 Text::preferredSize() const { return FontMetrics::measure(runs(), _fontSize); }

void Text::setLayoutDirty() {
    // A setter may run before the component belongs to an object; onEnable marks the layout later.
    if (!hasGameObject()) return;
    if (auto* rt = gameObject().getComponent<RectTransform>()) LayoutRebuilder::markLayoutForRebuild(*rt);
}

void Text::readFields(const Json& fields) {
    ComponentOf::readFields(fields);
    // Loading fills the members without going through setFontSize, so its check is repeated here.
    if (!(std::isfinite(_fontSize) && _fontSize >= 0.0f)) {
        Log::error("Text '" + gameObject().name() + "': font size refused, 36 taken");
        _fontSize = 36.0f;
    }
    setLayoutDirty();
}

}  // namespace engine
