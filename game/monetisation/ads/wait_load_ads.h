#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"

namespace hexring {

// Keeps a rewarded-ad button shrunk to nothing until a rewarded ad can be shown.
class WaitLoadAds : public engine::ComponentOf<WaitLoadAds> {
public:
    static constexpr int PollMs = 100;

    engine::Ref<engine::GameObject> obj;

    static constexpr auto fields() { return std::make_tuple(engine::field("obj", &WaitLoadAds::obj)); }

protected:
    void onEnable() override;

private:
    // Before the ad SDK is up nobody answers the question, which reads as "not available": it
    // keeps asking.
    engine::Task<> ShowOnceAvailable();
};

}  // namespace hexring
