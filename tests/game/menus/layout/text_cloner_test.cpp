/*
 * Steps a TextCloner through engine frames and reads the text on its own object: it has to follow
 * the source text, survive the loss of that source and leave texts alone when its setup is
 * incomplete. The error log is counted too, because a lost source is silent while an incomplete
 * setup is reported.
 */
#include <gtest/gtest.h>

#include "engine/data/json_reader.h"
#include "engine/data/object_document.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/menus/layout/text_cloner.h"
#include "support/engine_fixture.h"

namespace {

using TextClonerTest = testing_support::EngineFixture;

TEST_F(TextClonerTest, MirrorsItsSourceEveryFrame) {
    auto& root = engine::ObjectDocument::instantiate(engine::JsonReader::parse(R"({
        "name": "Price",
        "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "120"}}],
        "children": [{"name": "Shadow", "components": [
            {"type": "RectTransform"}, {"type": "Text", "fields": {"text": "old"}},
            {"type": "TextCloner", "fields": {"sourceText": "#Text"}}]}]
    })"));
    auto* source = root.getComponent<engine::Text>();
    auto* shadow = root.children()[0]->getComponent<engine::Text>();
    // The shadow starts out as "old", so the check after this step passes only if a copy took
    // place.
    step();
    EXPECT_EQ(shadow->text(), "120");
    source->setText("95");
    step();
    EXPECT_EQ(shadow->text(), "95");

    // Its source gone, it keeps the last text.
    e().world().destroyDeferred(*source);
    // The destruction is deferred, so the frames stepped here let it happen before the text is
    // read again.
    step(2);
    EXPECT_EQ(shadow->text(), "95");
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 0u);
}

TEST_F(TextClonerTest, WithoutASourceOrAnOwnTextItSaysSoOnceAndCopiesNothing) {
    auto& lonely = engine::GameObject::create("Lonely");
    auto& text = lonely.addComponent<engine::Text>();
    text.setText("kept");
    lonely.addComponent<hexring::TextCloner>();
    // Lonely has a text but no source, Bare has a source but no text, so each object brings out
    // one of the two messages.
    engine::GameObject::create("Bare").addComponent<hexring::TextCloner>().sourceText = engine::Ref<engine::Text>(text);
    step(3);
    EXPECT_EQ(text.text(), "kept");
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "no source text"), 1u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "no text of its own"), 1u);
}

}  // namespace
