/*
 * Looks up particle effects by name and starts them, and checks the effect table as game content.
 * A play goes from either PlayParticle overload through Find to the matching MyParticle entry,
 * which spawns the copy and later returns it. The content check reads the same table from the
 * manager's template and uses the same Find, so a name that passes the check is one that a play
 * will also find.
 */
#include "game/foundation/fx/particle_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/content_validator.h"

namespace hexring {
namespace {

const engine::ComponentType<ParticleManager> componentType("ParticleManager");

// Every effect the game plays is in the table, and each template is a timed particle system.
const ContentCheck particleCheck("ParticleManager", [](ContentValidator::Report& report) {
    auto* manager = engine::Engine::current().resources().load<engine::Template>("Managers/ParticleManager");
    if (!manager) return report.problem("the particle manager template is missing");
    // A bare local table is enough here, since Find reads only allParticles and needs no scene
    // object.
    ParticleManager table;
    try {
        // The fields are taken from the first component in the template, so the manager must stay
        // at index 0. A missing key or index throws and ends up in the catch below.
        table.readFields(manager->document().at("components").at(0).at("fields"));
    } catch (const std::exception& e) {
        return report.problem(std::string("the particle table cannot be read: ") + e.what());
    }
    for (const char* name : {"Hit", "Upgrade", "Downgrade", "SpellScroll", "boss-death", "wand-spawn", "wand-reveal",
                             "CoinExplosion", "tome-explosion", "chest-explosion", "spell-gate", "frenzy_mode"}) {
        const MyParticle* entry = table.Find(name);
        if (!entry) {
            report.problem(std::string("no effect named ") + name);
            // Moving on to the next name lets one run report the problems of the whole list.
            continue;
        }
        engine::Template* effect = entry->particle.get();
        if (!effect) {
            report.problem(std::string("the template of ") + name + " does not load");
            continue;
        }
        bool timed = false;
        for (const auto& c : effect->document().value("components", engine::Json::array())) {
            if (c.value("type", "") != "ParticleSystem") continue;
            // Missing fields count as a duration of 0, and so as untimed. The duration matters
            // because MyParticle waits that long before it takes the copy back.
            timed = c.value("fields", engine::Json::object()).value("duration", 0.0) > 0.0;
        }
        if (!timed) report.problem(std::string(name) + " has no particle system with a duration");
    }
});

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // "Hit" matches "HIT", but "frenzy-mode" does not match "frenzy_mode".
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts keep characters above 127 from reaching std::tolower as negative
               // values, which is undefined.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// The result points into allParticles, so it holds only until that vector changes.
const MyParticle* ParticleManager::Find(std::string_view particleName) const {
    for (const auto& p : allParticles) {
        if (sameIgnoringCase(p.particleName, particleName)) return &p;
    }
    return nullptr;
}

void ParticleManager::PlayParticle(std::string_view particleName, engine::Vector3 position, engine::GameObject* parent,
                                   std::function<void()> onComplete, bool manuelPlay) {
    PlayParticle(particleName, position, engine::Quaternion::identity(), parent, std::move(onComplete), manuelPlay);
}

void ParticleManager::PlayParticle(std::string_view particleName, engine::Vector3 position, engine::Quaternion rotation,
                                   engine::GameObject* parent, std::function<void()> onComplete, bool manuelPlay) {
    const MyParticle* entry = Find(particleName);
    // An unknown name is dropped silently, and onComplete does not run.
    if (!entry) return;
    entry->PlayParticle(position, rotation, parent ? parent : &gameObject(), std::move(onComplete), manuelPlay);
}

}  // namespace hexring
