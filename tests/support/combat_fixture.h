#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ext_task.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "game/foundation/spells/spell_order.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/run/combat/bullet_controller.h"
#include "game/run/combat/i_bullet_interact.h"
#include "support/loadout_fixture.h"

namespace combat_testing {

constexpr int TargetLayer = 6;
constexpr int ProjectileLayer = 8;

// A shootable object of the tests' own on the target layer: it answers at once or after a while,
// takes the hit or refuses it, and notes the power of every hit it was asked to take.
class Target : public engine::Component, public hexring::IBulletInteract {
public:
    bool interactable = true;
    bool accepts = true;
    // Seconds of game time before the answer; 0 answers at once.
    float answerAfter = 0.0f;
    // Its own hit destroys it (at the end of the frame).
    bool destroyedByHit = false;
    std::vector<float> powers;
    int answers = 0;
    // Where the names of the targets asked go, in order, when given.
    std::vector<std::string>* journal = nullptr;

    engine::Transform& Transform() override { return transform(); }
    bool Interactable() const override { return interactable; }
    engine::Task<bool> InteractWithBullet(hexring::BulletArgs args) override {
        powers.push_back(args.Power());
        if (journal) journal->push_back(gameObject().name());
        if (answerAfter > 0.0f) co_await kelvaro::ExtTask::WaitSeconds(answerAfter);
        ++answers;
        if (destroyedByHit && accepts) engine::Engine::current().destroy(gameObject());
        co_return accepts;
    }
};

// The test card table with the shipped templates, managers and stat tables beside it, in a scene
// of its own that can be loaded again. Projectiles meet the target layer only.
class CombatFixture : public testing_support::LoadoutFixture {
protected:
    static constexpr const char* SceneName = "game";

    void SetUp() override {
        LoadoutFixture::SetUp();
        for (const char* shipped : {"Factory", "Managers", "Particles", "Audio", "Data/Upgrades", "Data/FloatEffects",
                                    "Data/BoundariesData.json", "Data/SoundData.json", "RemoteConfigs"}) {
            content.copyShipped(shipped);
        }
        auto& physics = e().physics();
        for (int layer = 0; layer < engine::Physics::layerCount; ++layer) {
            if (layer != TargetLayer) physics.ignoreLayerCollision(ProjectileLayer, layer);
        }
        e().scenes().registerScene(SceneName, [](engine::Scene&) {
            for (const char* manager : {"Managers/SoundManager", "Managers/ParticleManager", "Managers/HapticManager"}) {
                auto* source = engine::Engine::current().resources().load<engine::Template>(manager);
                ASSERT_NE(source, nullptr) << manager;
                engine::ObjectDocument::instantiate(source->document());
            }
        });
        e().scenes().loadNow(0);
        step();
    }

    // A target of radius 0.5 at `position`.
    Target& target(engine::Vector3 position, const std::string& name = "target") {
        auto& object = engine::GameObject::create(name);
        object.setLayer(TargetLayer);
        object.transform().setPosition(position);
        object.addComponent<engine::SphereCollider>();
        return object.addComponent<Target>();
    }

    // An order of the test cards, derived as the ring reads it.
    std::shared_ptr<hexring::SpellOrder> derived(const std::vector<int>& ids) {
        auto o = order(ids);
        o->PrepareOrder();
        return o;
    }

    static hexring::BulletArgs stats(float fireRange, float power, float fireRate = 1.0f) {
        hexring::BulletArgs args;
        args.fireRange = fireRange;
        args.power = power;
        args.fireRate = fireRate;
        return args;
    }

    // Steps until `done` holds, at most `frames` frames; false when it never did.
    template <class F>
    bool stepUntil(F done, int frames = 300) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    // Out of the pool: in flight, or waiting for an answer.
    static bool out(const engine::Component& projectile) { return projectile.gameObject().activeInHierarchy(); }
    std::size_t throwSounds(const char* clip) { return e().audio().silentBackend()->playCount(clip); }
    const engine::Template& shipped(const char* path) {
        const auto* loaded = e().resources().load<engine::Template>(path);
        EXPECT_NE(loaded, nullptr) << path;
        return *loaded;
    }

    // The projectiles in flight or waiting for an answer, oldest first.
    std::vector<hexring::BulletController*> projectiles() {
        return e().world().findObjectsOfType<hexring::BulletController>();
    }
    hexring::BulletController* projectile() {
        auto out = projectiles();
        return out.empty() ? nullptr : out.front();
    }
    std::size_t mediumHaptics() {
        std::size_t n = 0;
        for (auto preset : e().haptics().played()) n += preset == engine::HapticType::MediumImpact;
        return n;
    }
    // "Hit" effects playing now.
    std::size_t hitEffects() {
        std::size_t n = 0;
        for (auto* system : e().world().findObjectsOfType<engine::ParticleSystem>()) n += system->gameObject().name().starts_with("Hit");
        return n;
    }
};

}  // namespace combat_testing
