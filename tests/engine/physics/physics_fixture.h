/*
 * Gives physics tests named colliders whose trigger callbacks are written to a journal. The
 * sphere, box and capsule helpers go through object(), which creates the object, attaches a
 * ContactListener and remembers it by name. A test moves things, calls tick() or tickJournal(),
 * and compares the lines. Colliders are triggers unless told otherwise, because the listener
 * overrides trigger callbacks only.
 */
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

namespace physics_testing {

using Journal = std::vector<std::string>;

// Writes "<label>.enter(<other>)", ".stay(...)" and ".exit(...)" for every trigger callback;
// an exit from a destroyed collider reads "<label>.exit(<other>, gone)".
class ContactListener : public engine::Component {
public:
    ContactListener(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}

    // The hooks may be left empty. They run after the line is written, so a test can act from
    // within the delivery.
    std::function<void(engine::Collider&)> onEnter;
    std::function<void(engine::Collider&)> onExit;
    // Turning this off drops the stay lines only; enters and exits are still written.
    bool recordStays = true;

    void onTriggerEnter(engine::Collider& other) override {
        note("enter", other);
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(engine::Collider& other) override {
        if (recordStays) note("stay", other);
    }
    void onTriggerExit(engine::Collider& other) override {
        // Written before the hook runs, because the hook may destroy `other`. The line then shows
        // the state in which `other` arrived, and a later listener's line shows "gone".
        note("exit", other);
        if (onExit) onExit(other);
    }

private:
    void note(const char* what, const engine::Collider& other) {
        // Reads the name even of a destroyed collider, so `other` must stay readable until the
        // delivery ends.
        _journal.push_back(_label + "." + what + "(" + other.name() + (other.isDestroyed() ? ", gone)" : ")"));
    }

    // Shared by reference, so lines of several listeners fall in the order of delivery. The
    // journal must outlive every callback.
    Journal& _journal;
    std::string _label;
};

// Moves its object by a constant velocity in every fixed step, as a projectile flies.
class Mover : public engine::Component {
public:
    explicit Mover(engine::Vector3 velocity) : velocity(velocity) {}
    engine::Vector3 velocity;

protected:
    void fixedUpdate() override {
        // With a delta of 0.02, a velocity of 5 moves the object 0.1 in each call.
        transform().setPosition(transform().position() + velocity * engine::Engine::current().clock().deltaTime());
    }
};

// One fixed step per `tick()`; objects named after their label, each with a listener.
class PhysicsFixture : public testing_support::EngineFixture {
protected:
    static constexpr double fixedStep = 0.02;

    void tick(int steps = 1) { step(steps, fixedStep); }
    // The journal of one more step, cleared first.
    Journal tickJournal() {
        // Drops what earlier plain ticks wrote, so the result holds this step's lines alone.
        journal.clear();
        tick();
        return journal;
    }

    engine::GameObject& object(const std::string& name, engine::Vector3 position) {
        auto& go = engine::GameObject::create(name);
        go.transform().setPosition(position);
        // The listener is added before the helpers add their collider, and before any further
        // listener a test attaches.
        go.addComponent<ContactListener>(journal, name);
        // A name used again replaces the earlier entry, so named() finds the latest object.
        _objects[name] = go;
        return go;
    }
    // An object made by the helpers below, by name.
    engine::GameObject& named(const std::string& name) {
        auto it = _objects.find(name);
        // The entry outlasts its object, so a name that was never used and one whose object is
        // gone both end in the exception.
        if (it == _objects.end() || !it->second) throw std::out_of_range("no live object " + name);
        return *it->second;
    }
    engine::SphereCollider& sphere(const std::string& name, engine::Vector3 position, float radius = 0.5f,
                                   bool trigger = true) {
        auto& c = object(name, position).addComponent<engine::SphereCollider>();
        // Set after the component is added, so the collider exists with its default values for a
        // moment, before any step runs.
        c.radius = radius;
        c.isTrigger = trigger;
        return c;
    }
    engine::BoxCollider& box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                             bool trigger = true) {
        auto& c = object(name, position).addComponent<engine::BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return c;
    }
    engine::CapsuleCollider& capsule(const std::string& name, engine::Vector3 position, float radius, float height,
                                     int direction, bool trigger = true) {
        auto& c = object(name, position).addComponent<engine::CapsuleCollider>();
        c.radius = radius;
        c.height = height;
        c.direction = direction;
        c.isTrigger = trigger;
        return c;
    }

    Journal journal;

private:
    std::map<std::string, engine::Ref<engine::GameObject>> _objects;
};

}  // namespace physics_testing
