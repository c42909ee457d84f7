/*
 * Adds a layout and two projectile counts to the shared card behaviour; SpellAffectorOf takes them
 * from kindFields for reading, writing and remote data.
 */
#pragma once

#include <tuple>

#include "game/foundation/spells/shot_pattern_type.h"
#include "game/foundation/spells/spell_affector_of.h"

namespace hexring {

// A shot-pattern card: extra projectiles, fanned by angle or side by side.
class SpellAffectorShotPatternDataSo : public SpellAffectorOf<SpellAffectorShotPatternDataSo> {
public:
    // None is the value of a blank card; the content check reports a chain's pattern card that
    // still has it.
    ShotPatternType shotPatternType = ShotPatternType::None;
    int extraBulletCount = 0;
    int evolvedExtraBulletCount = 0;

    static constexpr auto kindFields() {
        using S = SpellAffectorShotPatternDataSo;
        return std::make_tuple(engine::field("shotPatternType", &S::shotPatternType),
                               engine::field("extraBulletCount", &S::extraBulletCount),
                               engine::field("evolvedExtraBulletCount", &S::evolvedExtraBulletCount));
    }
};

}  // namespace hexring
