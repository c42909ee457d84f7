#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"

namespace hexring {

// The backdrop behind the banner, shown while the banner is. Made once for the process by the
// loading scene; it takes itself away after the no-ads purchase.
class BannerWhiteBox : public engine::ComponentOf<BannerWhiteBox> {
public:
    static constexpr int NoAdsChecks = 7;
    static constexpr float NoAdsCheckSeconds = 1.0f;

    engine::Ref<engine::GameObject> whiteBox;

    static constexpr auto fields() { return std::make_tuple(engine::field("whiteBox", &BannerWhiteBox::whiteBox)); }

    void OnBannerActivateChanged(bool visible);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // The purchase may come back from the store only a few seconds after start-up.
    engine::Task<> CheckNoAds();
};

}  // namespace hexring
