#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "engine/ref.h"
#include "engine/ui/skeleton_view.h"
#include "game/foundation/config/records/chest_type.h"

namespace hexring {

// The look of one chest type on the chest screen: its skeleton view and its four animations.
struct ChestSkeletonPair {
    ChestType chestType = ChestType::NONE;
    engine::Ref<engine::SkeletonView> chestSkeleton;
    std::string chestSpawn;
    std::string chestIdle;
    std::string chestOpening;
    std::string chestOpenIdle;

    static constexpr auto fields() {
        using S = ChestSkeletonPair;
        return std::make_tuple(engine::field("chestType", &S::chestType), engine::field("chestSkeleton", &S::chestSkeleton),
                               engine::field("chestSpawn", &S::chestSpawn), engine::field("chestIdle", &S::chestIdle),
                               engine::field("chestOpening", &S::chestOpening),
                               engine::field("chestOpenIdle", &S::chestOpenIdle));
    }
};

}  // namespace hexring
