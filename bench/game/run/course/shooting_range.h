#pragma once

#include <random>
#include <string>

#include "engine/data/json_reader.h"
#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "game/foundation/spells/spell_order.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/run/combat/item_factory.h"

namespace bench_support {

// The engine with the game scene's managers that course objects reach, and fire bolts thrown into
// what a benchmark builds, as the shooter throws them; the pool lends back the copies that came home.
class ShootingRange {
public:
    static constexpr int TargetLayer = 6;
    static constexpr int ProjectileLayer = 8;
    static constexpr int Projectiles = 300;
    static constexpr float Step = 0.02f;

    // `managers`: the document of the scene's manager object.
    ShootingRange(unsigned seed, const char* managers) : _rng(seed) {
        engine::Log::setStderrLevel(engine::LogLevel::Exception);
        _engine.resources().setRoot(HEXRING_CONTENT_DIR);
        auto& physics = _engine.physics();
        for (int layer = 0; layer < engine::Physics::layerCount; ++layer) {
            if (layer != TargetLayer) physics.ignoreLayerCollision(ProjectileLayer, layer);
        }
        for (const char* manager : {"Managers/SoundManager", "Managers/ParticleManager", "Managers/HapticManager"}) {
            if (auto* source = _engine.resources().load<engine::Template>(manager)) {
                engine::ObjectDocument::instantiate(source->document());
            }
        }
        engine::ObjectDocument::instantiate(engine::JsonReader::parse(managers));
    }

    engine::Engine& engine() { return _engine; }

    // Once the targets stand: the first volley in flight and one step taken.
    void open(float laneMin, float laneMax, float alongMin, float alongMax) {
        _lane = std::uniform_real_distribution<float>(laneMin, laneMax);
        _along = std::uniform_real_distribution<float>(alongMin, alongMax);
        _template = _engine.resources().load<engine::Template>("Factory/Projectiles/Bullet_Fire");
        _order.elementType = hexring::Elements::Fire;
        _args.fireRange = 30.0f;
        _args.power = 1.0f;
        refill();
        _engine.step(Step);
    }

    // Throws until 300 fly again.
    int refill() {
        int thrown = 0;
        for (std::size_t n = _copies - _engine.pool().idleCount(*_template); n < Projectiles; ++n, ++thrown) {
            if (_engine.pool().idleCount(*_template) == 0) ++_copies;
            hexring::ItemFactory::ThrowBullet({_lane(_rng), 1.4f, _along(_rng)}, engine::Quaternion::identity(), _args,
                                              _order, 1.0f);
        }
        return thrown;
    }

private:
    engine::Engine _engine;
    engine::Template* _template = nullptr;
    std::size_t _copies = 0;
    std::mt19937 _rng;
    std::uniform_real_distribution<float> _lane, _along;
    hexring::SpellOrder _order;
    hexring::BulletArgs _args;
};

}  // namespace bench_support
