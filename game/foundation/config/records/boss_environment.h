/*
 * Defines the arena theme enum together with the table of names behind its ToString.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// A boss arena's theme: skins, sky, materials and offer previews follow it.
enum class BossEnvironment : int {
    // Zero is also what a new BossConfig holds, since its bossEnvironment is value-initialised.
    STONE_01 = 0,
    STONE_02 = 1,
    STONE_03 = 2,
    TREE_01 = 3,
    TREE_02 = 4,
    TREE_03 = 5,
    PALADIN_01 = 6,
    PALADIN_02 = 7,
    PALADIN_03 = 8,
};

template <>
struct EnumNames<BossEnvironment> {
    static constexpr std::string_view typeName = "BossEnvironment";
    // The length is written out, so a tenth theme needs both a row here and a count of 10; a row
    // beyond the count does not compile.
    static constexpr std::array<EnumEntry<BossEnvironment>, 9> entries{{
        {BossEnvironment::STONE_01, "STONE_01"},
        {BossEnvironment::STONE_02, "STONE_02"},
        {BossEnvironment::STONE_03, "STONE_03"},
        {BossEnvironment::TREE_01, "TREE_01"},
        {BossEnvironment::TREE_02, "TREE_02"},
        {BossEnvironment::TREE_03, "TREE_03"},
        {BossEnvironment::PALADIN_01, "PALADIN_01"},
        {BossEnvironment::PALADIN_02, "PALADIN_02"},
        {BossEnvironment::PALADIN_03, "PALADIN_03"},
    }};
};

constexpr std::string_view ToString(BossEnvironment value) { return EnumName(value); }

}  // namespace hexring
