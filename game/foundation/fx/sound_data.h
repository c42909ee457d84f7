#pragma once

#include <tuple>
#include <vector>

#include "engine/data/asset.h"
#include "game/foundation/fx/my_sound.h"

namespace hexring {

// The sound table: clips by kind, each with its cap on simultaneous plays.
class SoundData : public engine::AssetOf<SoundData> {
public:
    std::vector<MySound> allSounds;

    static constexpr auto fields() { return std::make_tuple(engine::field("allSounds", &SoundData::allSounds)); }

    // The first entry of that kind, or none.
    MySound* Find(SoundType type);
};

}  // namespace hexring
