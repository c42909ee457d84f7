/*
 * Scales an object to zero whenever the component is enabled, then asks every PollMs whether a
 * rewarded ad is available and scales it back. The wait ends with the first yes, so the object
 * stays visible until the next onEnable even if the ad is used up.
 */
#include "game/monetisation/ads/wait_load_ads.h"

#include "core/ext_task.h"
#include "engine/math/vector3.h"
#include "engine/scene/component_types.h"
#include "game/foundation/signals/osprel_ad_signals.h"

namespace hexring {
namespace {

const engine::ComponentType<WaitLoadAds> componentType("WaitLoadAds");

void setScale(const engine::Ref<engine::GameObject>& target, engine::Vector3 scale) {
    if (engine::GameObject* object = target.get()) object->transform().setLocalScale(scale);
}

}  // namespace

void WaitLoadAds::onEnable() {
    setScale(obj, engine::Vector3::zero());
    kelvaro::ExtTask::NoWait(ShowOnceAvailable());
}

engine::Task<> WaitLoadAds::ShowOnceAvailable() {
    co_await kelvaro::ExtTask::WaitUntil([] { return OsprelAdSignals::RewardedIsAvailable(); }, PollMs);
    // Sets a scale of exactly one, not the scale the object had before.
    setScale(obj, engine::Vector3::one());
}

}  // namespace hexring
