/*
 * Declares a component with one text reference, which fields() exposes to the engine by name, and
 * a caption format whose {0} awake replaces with the level.
 */
#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/text.h"

namespace hexring {

// The level caption of the home screen.
class GameUI : public engine::ComponentOf<GameUI> {
public:
    static constexpr const char* LevelFormat = "Level {0}";

    engine::Ref<engine::Text> txtLevel;

    static constexpr auto fields() { return std::make_tuple(engine::field("txtLevel", &GameUI::txtLevel)); }

protected:
    void awake() override;
};

}  // namespace hexring
