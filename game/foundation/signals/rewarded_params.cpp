/*
 * Builds rewarded ad requests whose three parameter lists each open with the request's name.
 */
#include "game/foundation/signals/rewarded_params.h"

#include <utility>

namespace hexring {

RewardedParams::RewardedParams(std::string name, std::function<void(bool)> onCompleted)
    : Name(std::move(name)),
      OnCompleted(std::move(onCompleted)),
      TappedParams{CustomParams("rw_name", Name)},
      StartedParams{CustomParams("rw_name", Name)},
      CompletedParams{CustomParams("rw_name", Name)} {}

RewardedParams::RewardedParams(std::string name, const std::vector<CustomParams>& tappedParams,
                               const std::vector<CustomParams>& startedParams,
                               const std::vector<CustomParams>& completedParams, std::function<void(bool)> onCompleted)
    : RewardedParams(std::move(name), std::move(onCompleted)) {
    // The delegated constructor has already put "rw_name" in place, so two given parameters make a
    // list of three.
    TappedParams.insert(TappedParams.end(), tappedParams.begin(), tappedParams.end());
    StartedParams.insert(StartedParams.end(), startedParams.begin(), startedParams.end());
    CompletedParams.insert(CompletedParams.end(), completedParams.begin(), completedParams.end());
}

}  // namespace hexring
