#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// The game states. None names no state; it stands for a state that is not known.
enum class StateEnum : int {
    None = 0,
    EmptyState = 1,
    RunState = 2,
    FinishState = 3,
    BossState = 4,
};

template <>
struct EnumNames<StateEnum> {
    static constexpr std::string_view typeName = "StateEnum";
    static constexpr std::array<EnumEntry<StateEnum>, 5> entries{{
        {StateEnum::None, "None"},
        {StateEnum::EmptyState, "EmptyState"},
        {StateEnum::RunState, "RunState"},
        {StateEnum::FinishState, "FinishState"},
        {StateEnum::BossState, "BossState"},
    }};
};

constexpr std::string_view ToString(StateEnum value) { return EnumName(value); }

}  // namespace hexring
