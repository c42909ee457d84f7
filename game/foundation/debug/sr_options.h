#pragma once

namespace hexring {

// The debug options' switches; they start off at every launch.
class SrOptions {
public:
    SrOptions() = delete;

    static inline bool s_disableInter = false;
    // On: a rewarded request is granted at once, without an ad.
    static inline bool s_disableRewarded = false;
};

}  // namespace hexring
