#pragma once

#include <tuple>

#include "engine/math/vector2.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "game/run/effects/level_type.h"

namespace hexring {

// Keeps an object to a range of levels: outside it the object is hidden, or, when it is a tab of
// the menu's bar, the tab is locked.
class LevelOrientedObject : public engine::ComponentOf<LevelOrientedObject> {
public:
    LevelType levelType = LevelType::VirtualLevel;
    // x the lowest level, y the highest; 0 or less leaves that end open.
    engine::Vector2 minMaxLevel;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("levelType", &LevelOrientedObject::levelType),
                               engine::field("minMaxLevel", &LevelOrientedObject::minMaxLevel));
    }

protected:
    void awake() override;

private:
    // Throws std::out_of_range for a type that names no count.
    static int Level(LevelType type);
    bool InRange(int level) const;
    // The bar sets its tabs up as it wakes; the lock comes after.
    engine::Task<> LockTabButton();
};

}  // namespace hexring
