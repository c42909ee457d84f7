#pragma once

#include <tuple>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/data/json_field.h"
#include "game/foundation/fx/sound_type.h"

namespace hexring {

// The clips of one kind of sound and how many of them may play at once.
struct MySound {
    std::vector<engine::AudioClipHandle> clips;
    SoundType soundType = SoundType::ThrowCommon;
    int soundCount = 0;  // plays in progress; run-time only
    int limit = -1;      // 0 or less: no limit

    static constexpr auto fields() {
        return std::make_tuple(engine::field("clips", &MySound::clips), engine::field("soundType", &MySound::soundType),
                               engine::field("soundCount", &MySound::soundCount), engine::field("limit", &MySound::limit));
    }
};

}  // namespace hexring
