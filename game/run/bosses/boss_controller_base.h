#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "engine/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace hexring {

// What every boss of an arena shares. For now the id the chapter's boss is matched by; the fight
// comes with the bosses.
class BossControllerBase : public engine::Component {
public:
    std::string bossId;
    // The part of the boss that turns to face the player; meteors in the fight land on it.
    engine::Ref<engine::GameObject> rotationObject;

protected:
    BossControllerBase() = default;

    static constexpr auto bossFields() {
        using B = BossControllerBase;
        return std::make_tuple(engine::field("bossId", &B::bossId), engine::field("rotationObject", &B::rotationObject));
    }
};

}  // namespace hexring
