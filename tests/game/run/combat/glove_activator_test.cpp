/*
 * Saves a glove index or raises one through UnlockGloves, then reads back which of the activator's
 * children are active. The index runs one behind the objects list, so glove 1 is entry 2, named
 * G1, and entry 0 stands for no glove. Indexes past either end settle on the nearest entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/player_signals.h"
#include "support/run_fixture.h"

namespace {

// No glove, then three gloves.
constexpr const char* kGloves = R"({"name": "Gloves",
  "components": [{"type": "GloveActivator", "fields": {"objects": ["None", "G0", "G1", "G2"]}}],
  "children": [{"name": "None"}, {"name": "G0"}, {"name": "G1"}, {"name": "G2"}]})";

class Gloves : public run_testing::RunTest {
protected:
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& glove : gloves->children()) {
            if (glove->activeSelf()) out.push_back(glove->name());
        }
        return out;
    }
    engine::GameObject* gloves = nullptr;
};

TEST_F(Gloves, TheSavedGloveIsShownFromTheStart) {
    struct Case {
        int saved;
        std::vector<std::string> shown;
    };
    // At start -1 leaves even None hidden, while -7 shows it. The index is saved before the build
    // because no frame runs between the build and the check.
    for (const Case& c : {Case{-1, {}}, Case{1, {"G1"}}, Case{99, {"G2"}}, Case{-7, {"None"}}}) {
        SCOPED_TRACE(c.saved);
        e().preferences().setInt(hexring::PlayerPrefsKeys::GloveIndexInt, c.saved);
        gloves = &build(kGloves);
        EXPECT_EQ(shown(), c.shown);
        e().destroy(*gloves);
        step();
    }
}

TEST_F(Gloves, AClaimedGloveReplacesTheOneShown) {
    gloves = &build(kGloves);
    struct Case {
        int glove;
        std::vector<std::string> shown;
    };
    // Raised as a signal, -1 does show None. One activator serves all the cases, so from the
    // second on they also cover hiding what was shown before.
    for (const Case& c : {Case{0, {"G0"}}, Case{2, {"G2"}}, Case{-1, {"None"}}, Case{5, {"G2"}}, Case{-9, {"None"}}}) {
        SCOPED_TRACE(c.glove);
        hexring::PlayerSignals::UnlockGloves.raise(c.glove);
        EXPECT_EQ(shown(), c.shown);
    }
}

}  // namespace
