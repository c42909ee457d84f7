#pragma once

#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"

namespace hexring {

// Shows the equipped glove on the hand: entry 0 of `objects` stands for no glove, entry g + 1
// for glove g.
class GloveActivator : public engine::ComponentOf<GloveActivator> {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;

    static constexpr auto fields() { return std::make_tuple(engine::field("objects", &GloveActivator::objects)); }

    // Past either end of the list, the nearest entry.
    void UnlockGloves(int gloveIndex);

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace hexring
