/*
 * Lists the kinds of one-shot sound and gives each a printable name. The enum and the name table
 * are separate lists that must be kept in step: ToString goes through the table for log lines and
 * content reports. A new kind also needs an entry with a clip in the sound table, or the SoundData
 * check reports it.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/foundation/data/enum_names.h"

namespace hexring {

// The one-shot sounds; the sound table is searched by kind.
enum class SoundType : int {
    // Values run from 0 to 17 without gaps. This one is also the default kind in MySound and
    // AudioSourceSoundPair.
    ThrowCommon = 0,
    ThrowAir = 1,
    ThrowEarth = 2,
    ThrowFire = 3,
    ThrowIce = 4,
    ThrowLightning = 5,
    ThrowPlant = 6,
    ThrowSand = 7,
    ThrowSteam = 8,
    ThrowVolcanic = 9,
    ThrowWater = 10,
    InteractCapacityGate = 11,
    InteractCoin = 12,
    MeteorExplosion = 13,
    ArcaneExplosion = 14,
    EarthExplosion = 15,
    WaterExplosion = 16,
    AirExplosion = 17,
};

template <>
struct EnumNames<SoundType> {
    static constexpr std::string_view typeName = "SoundType";
    // The size must match the rows. A row too many fails to compile, but a size too large compiles
    // and leaves blank rows at the end.
    static constexpr std::array<EnumEntry<SoundType>, 18> entries{{
        {SoundType::ThrowCommon, "ThrowCommon"},
        {SoundType::ThrowAir, "ThrowAir"},
        {SoundType::ThrowEarth, "ThrowEarth"},
        {SoundType::ThrowFire, "ThrowFire"},
        {SoundType::ThrowIce, "ThrowIce"},
        {SoundType::ThrowLightning, "ThrowLightning"},
        {SoundType::ThrowPlant, "ThrowPlant"},
        {SoundType::ThrowSand, "ThrowSand"},
        {SoundType::ThrowSteam, "ThrowSteam"},
        {SoundType::ThrowVolcanic, "ThrowVolcanic"},
        {SoundType::ThrowWater, "ThrowWater"},
        {SoundType::InteractCapacityGate, "InteractCapacityGate"},
        {SoundType::InteractCoin, "InteractCoin"},
        {SoundType::MeteorExplosion, "MeteorExplosion"},
        {SoundType::ArcaneExplosion, "ArcaneExplosion"},
        {SoundType::EarthExplosion, "EarthExplosion"},
        {SoundType::WaterExplosion, "WaterExplosion"},
        {SoundType::AirExplosion, "AirExplosion"},
    }};
};

constexpr std::string_view ToString(SoundType value) { return EnumName(value); }

}  // namespace hexring
