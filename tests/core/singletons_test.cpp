/*
 * Checks two singleton bases against real scene loads. MonoSingleton looks up an active instance
 * on demand, caches it and searches again once it is destroyed, so it follows the current scene.
 * MonoSingletonDontDestroy moves its first instance to the persistent scene; a later copy makes
 * the survivor validate itself and is removed during its own creation. The fixture's "game" scene
 * creates one of each on every load, and Persistent's journal records who was kept and who was
 * validated.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "core/mono_singleton_dont_destroy.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

namespace {

class Manager : public kelvaro::MonoSingleton<Manager> {};

// Stands in for the sound manager: counts refreshes, and a subclass wake-up that must stop once
// the base has removed a copy.
class Persistent : public kelvaro::MonoSingletonDontDestroy<Persistent> {
public:
    // Shared by all instances and by the tests in this process, so SetUp has to clear it.
    static inline std::vector<std::string> journal;

    void OnValidateSingleton() override {
        // The entry is written before the throw, so a failed validation is still on record.
        journal.push_back(name() + ".validate");
        if (failValidation) throw std::runtime_error("refresh failed");
    }

    bool failValidation = false;

protected:
    void awake() override {
        // The base call comes first because it decides whether this copy stays. It may have
        // destroyed the object by the time it returns, hence the check before anything else is
        // done.
        MonoSingletonDontDestroy::awake();
        if (isDestroyed()) return;
        journal.push_back(name() + ".kept");
    }
};

class Singletons : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Persistent::journal.clear();
        // Registering only stores the builder; it runs on each load. The counter goes up before
        // the name is built, so the first load creates "sound 1".
        e().scenes().registerScene("game", [this](engine::Scene&) {
            engine::GameObject::create("scene manager").addComponent<Manager>();
            ++sceneLoads;
            engine::GameObject::create("sound " + std::to_string(sceneLoads)).addComponent<Persistent>();
        });
    }

    void reload() {
        e().scenes().loadScene("game");
        // The step lets the load finish, so callers see the new scene.
        step();
    }

    int sceneLoads = 0;
};

TEST_F(Singletons, InstanceIsNullUntilOneExistsThenFindsIt) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    auto& inactive = engine::GameObject::create("inactive");
    inactive.setActive(false);
    inactive.addComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), nullptr) << "only active objects count";

    // The earlier lookups found nothing, and that null is not cached: the first active instance is
    // picked up at once.
    auto& first = engine::GameObject::create("first").addComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &first);
    auto& second = engine::GameObject::create("second").addComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &first) << "no duplicate check: the cached one stays";

    e().destroyImmediate(first.gameObject());
    EXPECT_EQ(Manager::Instance(), &second) << "a destroyed instance is looked up again";
}

TEST_F(Singletons, InstanceFollowsTheSceneThroughALoad) {
    e().startUp();
    // A Ref turns false when its object is destroyed, so the old instance can be tested after the
    // load, where a plain pointer would dangle.
    engine::Ref<Manager> old = Manager::Instance();
    ASSERT_TRUE(old);
    reload();
    EXPECT_FALSE(old) << "the load destroyed the old scene";
    Manager* fresh = Manager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject().scene(), &e().scenes().activeScene());
}

TEST_F(Singletons, FirstDontDestroyCopySurvivesAndLaterCopiesValidateAndLeave) {
    e().startUp();
    engine::Ref<Persistent> first = Persistent::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject().scene(), &e().scenes().persistentScene());

    reload();
    reload();
    ASSERT_TRUE(first);
    EXPECT_EQ(Persistent::Instance(), first.get());
    EXPECT_EQ(e().world().findObjectsOfType<Persistent>().size(), 1u);
    // startUp and two reloads create three copies. Sound 1 is kept; sounds 2 and 3 each make it
    // validate and never log a "kept" of their own.
    EXPECT_EQ(Persistent::journal,
              (std::vector<std::string>{"sound 1.kept", "sound 1.validate", "sound 1.validate"}));
}

TEST_F(Singletons, ALaterCopyIsGoneAtOnceEvenWhenTheSurvivorFailsToRefresh) {
    auto& first = engine::GameObject::create("first").addComponent<Persistent>();
    // Set after the first instance has woken up, so it takes effect when the copy arrives.
    first.failValidation = true;
    engine::Ref<Persistent> copy = engine::GameObject::create("copy").addComponent<Persistent>();
    EXPECT_FALSE(copy) << "removed while it was being created, not at the end of the frame";
    // The survivor's exception is logged and goes no further, so the copy is still removed.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception, "refresh failed"), 1u);
    EXPECT_EQ(Persistent::Instance(), &first);
    step();
    EXPECT_EQ(e().world().findObjectsOfType<Persistent>().size(), 1u);
}

TEST_F(Singletons, InstanceWithoutAnEngineLogsAndIsNull) {
    engine.reset();
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(Persistent::Instance(), nullptr);
    // One error for each of the two calls.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "no engine"), 2u);
}

}  // namespace
