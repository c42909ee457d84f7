/*
 * Ties each tutorial stage to a fixed number and a text name; a new stage needs an unused number,
 * so existing saves keep their meaning, and its own array entry.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// Where a tutorial stands; saved as its number.
enum class TutorialState : int {
    Wait = 0,
    InProgress = 1,
    Completed = 2,
};

template <>
struct EnumNames<TutorialState> {
    static constexpr std::string_view typeName = "TutorialState";
    static constexpr std::array<EnumEntry<TutorialState>, 3> entries{
        {{TutorialState::Wait, "Wait"}, {TutorialState::InProgress, "InProgress"}, {TutorialState::Completed, "Completed"}}};
};

}  // namespace hexring
