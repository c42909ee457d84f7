/*
 * Gives the tutorial tests a tutorial that counts its showings, a set of editor fields and a
 * fixture that builds tutorials as a scene does. tutorial() copies an Editor onto a new component
 * and then switches its object on, which runs the creation step; overlay() builds the overlay from
 * its template. saved() and running() read the two places where a tutorial leaves its state: the
 * preferences and the static running set.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/progression/tutorials/tutorial_base.h"
#include "game/progression/tutorials/tutorial_manager.h"
#include "support/engine_fixture.h"

namespace tutorial_testing {

// A tutorial whose flow only counts how often it was shown.
class CountingTutorial : public hexring::TutorialBase {
public:
    int shown = 0;
    bool kept = false;

protected:
    void awake() override {
        TutorialBase::awake();
        // Asked after the base step, so it holds the outcome of that step and can be read before a
        // refused object is gone.
        kept = KeptAtCreation();
    }
    void ShowTutorial() override { ++shown; }
};

// What the editor sets on a tutorial.
struct Editor {
    // The defaults describe a waiting tutorial without a minimum level, so a test names only the
    // fields it is about.
    std::string id = "lesson";
    hexring::TutorialState state = hexring::TutorialState::Wait;
    bool firstTutorial = false;
    bool autoStart = false;
    bool repeatable = false;
    int minLevel = -1;
    int layer = 0;
};

class TutorialTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        useDataFolder();
        // The running set is static and would otherwise still hold entries from an earlier test.
        hexring::TutorialBase::ClearTutorialList();
    }

    // Created as the scene creates it: the fields are in place before the creation step runs.
    CountingTutorial& tutorial(const Editor& s, hexring::TutorialBase* next = nullptr) {
        engine::GameObject& object = engine::GameObject::create("Tutorial-" + s.id);
        // While the object is off, adding the component does not run awake(). Otherwise the
        // creation step would decide on default fields before those below are set.
        object.setActive(false);
        auto& t = object.addComponent<CountingTutorial>();
        t.tutorialId = s.id;
        t.state = s.state;
        t.firstTutorial = s.firstTutorial;
        t.autoStart = s.autoStart;
        t.repeatable = s.repeatable;
        t.minLevel = s.minLevel;
        t.layer = s.layer;
        t.nextTutorial = next;
        object.setActive(true);
        return t;
    }

    // The shipped overlay.
    hexring::TutorialManager& overlay() {
        const auto* document = e().resources().load<engine::Template>("UI/TutorialOverlay");
        EXPECT_NE(document, nullptr);
        engine::GameObject& root = engine::ObjectDocument::instantiate(document->document());
        auto* manager = root.getComponent<hexring::TutorialManager>();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    engine::Preferences& prefs() { return e().preferences(); }
    // An empty result means the key was never written, which a plain read could not tell from a
    // saved 0, the waiting state.
    std::optional<int> saved(const std::string& id) {
        const std::string key = hexring::PlayerPrefsKeys::TutorialState(id);
        if (!prefs().hasKey(key)) return std::nullopt;
        return prefs().getInt(key);
    }
    static bool running(const hexring::TutorialBase& t) {
        for (const auto& r : hexring::TutorialBase::CurrentActiveTutorials()) {
            if (r.get() == &t) return true;
        }
        return false;
    }
};

}  // namespace tutorial_testing
