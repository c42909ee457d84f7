#include "game/run/combat/fire_range_memo.h"

#include "engine/engine.h"
#include "engine/ref.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/stats/boundaries_data.h"

namespace hexring {
namespace {

struct Kept {
    bool valid = false;
    int frame = 0;
    // Assets go with their engine, so a kept value never outlives the engine it was read in.
    engine::Ref<BoundariesData> bounds;
    float pureRange = 0.0f;
    float range = 0.0f;
};

Kept kept;

}  // namespace

float FireRangeMemo::Get(const BulletArgs& args) {
    BoundariesData* bounds = ScriptableObjectManager::BoundariesData();
    const int frame = engine::Engine::current().clock().frameCount();
    if (kept.valid && bounds && kept.bounds.get() == bounds && kept.frame == frame && kept.pureRange == args.fireRange) {
        return kept.range;
    }
    const float range = args.FireRange();
    if (bounds) kept = Kept{true, frame, engine::Ref<BoundariesData>(*bounds), args.fireRange, range};
    return range;
}

}  // namespace hexring
