#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "engine/scene/component.h"

namespace hexring {

// What every boss of an arena shares. For now the id the chapter's boss is matched by; the fight
// comes with the bosses.
class BossControllerBase : public engine::Component {
public:
    std::string bossId;

protected:
    BossControllerBase() = default;

    static constexpr auto bossFields() { return std::make_tuple(engine::field("bossId", &BossControllerBase::bossId)); }
};

}  // namespace hexring
