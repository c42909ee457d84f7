#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ref.h"
#include "game/foundation/fx/sound_type.h"

namespace hexring {

// A pooled source lent out to a play, with the kind it plays.
struct AudioSourceSoundPair {
    SoundType type = SoundType::ThrowCommon;
    engine::Ref<engine::AudioSource> source;
};

}  // namespace hexring
