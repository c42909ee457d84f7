#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/signals/custom_params.h"

namespace hexring {

// A request for a rewarded ad. The ad service answers through OnCompleted (true when the reward
// is earned) or, with no service or no ad ready, not at all. Every list starts with "rw_name".
class RewardedParams {
public:
    RewardedParams(std::string name, std::function<void(bool)> onCompleted);
    // The three lists each get their own "rw_name" first, then the given parameters in order.
    RewardedParams(std::string name, const std::vector<CustomParams>& tappedParams,
                   const std::vector<CustomParams>& startedParams, const std::vector<CustomParams>& completedParams,
                   std::function<void(bool)> onCompleted);

    std::string Name;
    std::function<void(bool)> OnCompleted;
    std::vector<CustomParams> TappedParams;     // sent with "rw_tapped"
    std::vector<CustomParams> StartedParams;    // sent with "rw_started"
    std::vector<CustomParams> CompletedParams;  // sent with "rw_completed"
};

}  // namespace hexring
