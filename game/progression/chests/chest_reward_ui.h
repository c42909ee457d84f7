#pragma once

#include <string>
#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/chests/chest_reward_base_so.h"

namespace hexring {

// One prize card of the chest screen: the prize's picture, its amount and its name.
class ChestRewardUI : public engine::ComponentOf<ChestRewardUI> {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<engine::Text> txtName;

    static constexpr auto fields() {
        using S = ChestRewardUI;
        return std::make_tuple(engine::field("imgIcon", &S::imgIcon), engine::field("txtCount", &S::txtCount),
                               engine::field("txtName", &S::txtName));
    }

    void Init(const ChestRewardBaseSo& reward, int count);
    // "x" and the amount in short notation.
    static std::string CountText(int count);
};

}  // namespace hexring
