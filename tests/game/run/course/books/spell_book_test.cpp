/*
 * Plays a spell book through its life in a small course: shots fill it, the player nearing it
 * opens it, and reaching it sends scrolls. Each test builds a book from an inline document, drives
 * it by hits, player positions and frames, then reads the count text, the fill on the mesh and the
 * number of scrolls in the world. The fill and the shrinking take frames, so tests step before
 * reading them, while the hit count and its text are read right after a hit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/course/books/interactable_spell_book.h"
#include "game/run/effects/spell_scroll_adder.h"
#include "support/course_object_fixture.h"

namespace {

using hexring::InteractableSpellBook;
using hexring::PlayerPrefsKeys;

// Must match the z written in bookDocument, since the distance cases are worked out from it.
constexpr float bookZ = 30.0f;

// A look with two material slots; slot 1 is the one the book puts its letters in.
std::string skin(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "SkinnedMeshRenderer", "fields": {
      "materials": [{"shader": "Cover"}, {"shader": "Blank"}]}}]})";
}

// Two looks each for the stone and the tree arenas, lettered in slot 1.
std::string bookDocument(int capacity) {
    return R"({"name": "Book", "layer": 6, "position": {"x": 0, "y": 0, "z": 30},
      "components": [
        {"type": "BoxCollider"},
        {"type": "InteractableSpellBook", "fields": {"maxHitCount": )" +
           std::to_string(capacity) + R"(,
          "animator": "#Animator", "txtHitCount": "Count#Text", "letterMaterialIndex": 1,
          "letterMaterials": ["Materials/BookLettersFire", "Materials/BookLettersFrost"]}},
        {"type": "Animator", "fields": {"controller": "Animators/Book"}},
        {"type": "SpellScrollSkinAdjuster", "fields": {"skinEnvPairs": [
          {"skin": ["Skins/Stone_0", "Skins/Stone_1"], "environment": [0, 1, 2]},
          {"skin": ["Skins/Tree_0", "Skins/Tree_1"], "environment": [3, 4, 5]}]}}],
      "children": [
        {"name": "Count", "components": [{"type": "Text"}]}, {"name": "Lid"},
        {"name": "Skins", "children": [)" +
           skin("Stone_0") + "," + skin("Stone_1") + "," + skin("Tree_0") + "," + skin("Tree_1") + "]}]}";
}

class SpellBooks : public run_testing::CourseObjectTest {
protected:
    // A failed assertion here also keeps the test body from running, so no test goes on without
    // the particle manager.
    void SetUp() override {
        CourseObjectTest::SetUp();
        const auto* particles = e().resources().load<engine::Template>("Managers/ParticleManager");
        ASSERT_NE(particles, nullptr);
        engine::ObjectDocument::instantiate(particles->document());
    }

    // Steps one frame before returning, so the book has already reacted to wherever the player
    // stands. Place the player first when that matters.
    InteractableSpellBook& book(int capacity = 5) {
        auto& object = build(bookDocument(capacity));
        step();
        return *object.getComponent<InteractableSpellBook>();
    }
    static std::string count(InteractableSpellBook& target) { return target.txtHitCount->text(); }
    // Read from the renderer's property block, where the book writes its fill, and not from the
    // material.
    static float fill(InteractableSpellBook& target) {
        return target.MeshRenderer()->propertyBlock().getFloat(InteractableSpellBook::FillProperty);
    }
    std::size_t scrollsFlying() { return e().world().findObjectsOfType<hexring::SpellScrollAdder>().size(); }
    // The scrolls that reaching the book sends.
    std::size_t enter(InteractableSpellBook& target) {
        // Only the difference counts, so scrolls still flying from an earlier case do not disturb
        // the result.
        const std::size_t before = scrollsFlying();
        placePlayer(target.transform().position().z - InteractableSpellBook::EnterAhead);
        step();
        return scrollsFlying() - before;
    }
};

TEST_F(SpellBooks, ShotsFillTheBookUpToItsCapacityAndReachingItSendsAScrollPerPoint) {
    struct Case {
        std::vector<float> shots;
        float hitCount;
        std::string text;
        std::size_t scrolls;
    };
    // Three shots of 2 make 6, which is held at the capacity of 5. A single 2.5 is shown as 2 but
    // sends 3 scrolls, so the text and the scrolls round differently. An untouched book shows no
    // text and sends nothing.
    for (const Case& c : {Case{{2, 2, 2}, 5, "MAX\n5", 5}, Case{{2.5f}, 2.5f, "2", 3}, Case{{}, 0, "", 0}}) {
        SCOPED_TRACE(c.text);
        // The case before left the player at z 28, where a new book at z 30 would be taken on its
        // first frame.
        placePlayer(0);
        auto& target = book(5);
        // The third shot of 2 is still accepted, though only one more point fits.
        for (float power : c.shots) EXPECT_TRUE(target.InteractWithBullet(shot(power)).result());
        EXPECT_FLOAT_EQ(target.HitCount(), c.hitCount);
        EXPECT_EQ(count(target), c.text);
        // Lets the fill tween finish: a hit count of 2.5 out of 5 ends at 0.5.
        step(20);
        EXPECT_FLOAT_EQ(fill(target), c.hitCount / 5.0f);
        EXPECT_EQ(enter(target), c.scrolls);
        // A book that was taken shrinks to nothing, even one that had no scrolls to send.
        step(15);
        EXPECT_EQ(target.transform().localScale(), engine::Vector3::zero());
        e().destroy(target.gameObject());
        step(60);
    }
}

// The capacity is read at every hit: the offer's raise, and a level's override of the base.
TEST_F(SpellBooks, ARaisedCapacityLetsAFullBookTakeMore) {
    auto& target = book(5);
    for (int i = 0; i < 3; ++i) target.Damage(2);
    ASSERT_EQ(count(target), "MAX\n5");
    // The raise adds to the base: 5 + 3 = 8. The full book takes 2 more and reads 7 without MAX,
    // then the next 2 are cut to 1 at the new limit.
    e().preferences().setInt(PlayerPrefsKeys::ScrollEvolveCapacityInt, 3);
    target.Damage(2);
    EXPECT_EQ(count(target), "7");
    target.Damage(2);
    EXPECT_EQ(count(target), "MAX\n8");
    EXPECT_FLOAT_EQ(target.HitCount(), 8.0f);

    // The override replaces the base of 5 with 6 and the raise of 3 still applies, giving 9. A hit
    // of 4 on a count of 8 therefore stops at 9.
    target.AdjustRemoteObject({target.ID(), 6});
    EXPECT_EQ(target.MaxHitCount(), 9);
    target.Damage(4);
    EXPECT_EQ(count(target), "MAX\n9");
}

TEST_F(SpellBooks, ABookThatCanHoldNothingReadsFull) {
    // Zero and negative capacities both act as zero: the hit adds nothing and the fill reads as
    // full, with no division by the capacity showing up in it.
    for (int capacity : {0, -2}) {
        SCOPED_TRACE(capacity);
        auto& target = book(capacity);
        target.Damage(1);
        EXPECT_FLOAT_EQ(target.HitCount(), 0.0f);
        EXPECT_EQ(count(target), "MAX\n0");
        step(20);
        EXPECT_FLOAT_EQ(fill(target), 1.0f);
        EXPECT_EQ(enter(target), 0u);
        e().destroy(target.gameObject());
        step();
    }
}

TEST_F(SpellBooks, ItOpensSixteenUnitsAwayAndIsTakenTwoUnitsBeforeIt) {
    auto& target = book();
    struct Case {
        float offset;
        bool opened;
        bool entered;
    };
    // The player only moves forward through the cases, because an opened book stays open for the
    // next one. Both limits are inclusive: 16.0 away opens it where 16.5 does not, and 2.0 away
    // takes it where 2.1 does not.
    for (const Case& c :
         {Case{-16.5f, false, false}, Case{-16.0f, true, false}, Case{-2.1f, true, false}, Case{-2.0f, true, true}}) {
        SCOPED_TRACE(c.offset);
        placePlayer(bookZ + c.offset);
        step();
        EXPECT_EQ(target.OpenedScroll(), c.opened);
        EXPECT_EQ(target.Interacted(), c.entered);
    }
    EXPECT_TRUE(target.animator->isInState("Opened"));
}

TEST_F(SpellBooks, QuickHitsShareOneFillTween) {
    auto& target = book();
    // Compared with the count before the hits, since other tweens may already be running.
    const int before = engine::Tweens::count();
    for (int i = 0; i < 3; ++i) {
        target.Damage(1);
        step();
    }
    // Each hit comes a frame after the last, while the fill is still moving, so a tween per hit
    // would show as three more. The one left must still end at the latest goal, 3 / 5 = 0.6.
    EXPECT_EQ(engine::Tweens::count(), before + 1);
    step(20);
    EXPECT_FLOAT_EQ(fill(target), 0.6f);
}

// The look follows the arena and the scroll offers taken, and the letters go onto the look shown.
TEST_F(SpellBooks, TheLookFollowsTheArenaAndTheOffersTaken) {
    auto& target = book();
    struct Case {
        int bossesBeaten;
        int offers;
        const char* shown;
    };
    // An offer count past the last look stays on the last one: with two looks, 4 offers show the
    // same as 1.
    for (const Case& c : {Case{0, 0, "Stone_0"}, Case{0, 1, "Stone_1"}, Case{0, 4, "Stone_1"}, Case{1, 1, "Tree_1"}}) {
        SCOPED_TRACE(c.shown);
        chapter(c.bossesBeaten);
        e().preferences().setInt(PlayerPrefsKeys::ScrollCapacityOfferAcceptCountInt, c.offers);
        // The look is chosen again when this signal is raised, so the chapter and the offers must
        // be set before it.
        hexring::PlayerSignals::EvolveSpellScrolls.raise();
        std::vector<std::string> active;
        for (const auto& look : part(target.gameObject(), "Skins").children()) {
            if (look->activeSelf()) active.push_back(look->name());
        }
        // Compares the whole list, so a look left on beside the right one fails too.
        EXPECT_EQ(active, std::vector<std::string>{c.shown});
        auto* shownMesh =
            part(target.gameObject(), std::string("Skins/") + c.shown).getComponent<engine::SkinnedMeshRenderer>();
        ASSERT_EQ(target.MeshRenderer(), shownMesh);
        // Either entry of letterMaterials passes, as both paths start the same way; the skin's own
        // material in slot 1 would not.
        const std::string letters = shownMesh->sharedMaterials().at(1)->resourcePath();
        EXPECT_TRUE(letters.starts_with("Materials/BookLetters")) << letters;
    }
}

}  // namespace
