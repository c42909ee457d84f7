#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// A spell's element, as bit flags: the four base elements and the named pairs of two of them.
// The value 1 is not used.
enum class Elements : int {
    None = 0,
    Fire = 2,
    Air = 4,
    Water = 8,
    Earth = 16,
    Lightning = 6,  // Fire and Air
    Steam = 10,  // Fire and Water
    Ice = 12,  // Air and Water
    Volcanic = 18,  // Fire and Earth
    Sand = 20,  // Air and Earth
    Plant = 24,  // Water and Earth
};

constexpr Elements operator|(Elements a, Elements b) {
    return static_cast<Elements>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr Elements operator&(Elements a, Elements b) {
    return static_cast<Elements>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr Elements operator^(Elements a, Elements b) {
    return static_cast<Elements>(static_cast<int>(a) ^ static_cast<int>(b));
}
// Every bit flipped, as for any flag set; `mix & ~Elements::Fire` takes Fire out.
constexpr Elements operator~(Elements a) { return static_cast<Elements>(~static_cast<int>(a)); }
constexpr Elements& operator|=(Elements& a, Elements b) { return a = a | b; }
constexpr Elements& operator&=(Elements& a, Elements b) { return a = a & b; }
constexpr Elements& operator^=(Elements& a, Elements b) { return a = a ^ b; }

// True when every flag of `flag` is set in `value`; so every value has None.
constexpr bool HasFlag(Elements value, Elements flag) { return (value & flag) == flag; }

template <>
struct EnumNames<Elements> {
    static constexpr std::string_view typeName = "Elements";
    static constexpr std::array<EnumEntry<Elements>, 11> entries{{
        {Elements::None, "None"},
        {Elements::Fire, "Fire"},
        {Elements::Air, "Air"},
        {Elements::Water, "Water"},
        {Elements::Earth, "Earth"},
        {Elements::Lightning, "Lightning"},
        {Elements::Steam, "Steam"},
        {Elements::Ice, "Ice"},
        {Elements::Volcanic, "Volcanic"},
        {Elements::Sand, "Sand"},
        {Elements::Plant, "Plant"},
    }};
};

// The name of a named value; a mix with no name of its own (three elements, say) throws.
constexpr std::string_view ToString(Elements value) { return EnumName(value); }

}  // namespace hexring
