#pragma once

#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "engine/ui/text.h"
#include "game/foundation/config/assets/pet_remote_config.h"

namespace hexring {

// Locks the pet store until the shown level reaches the first pet's offer level: a tab button
// stays on the bar in its disabled look, anything else is hidden.
class PetStoreButtonActivator : public engine::ComponentOf<PetStoreButtonActivator> {
public:
    static constexpr const char* UnlockFormat = "Reach at Level {0}";

    engine::AssetRef<PetRemoteConfig> config;
    engine::Ref<engine::Text> m_UnlockInfoText;

    static constexpr auto fields() {
        using S = PetStoreButtonActivator;
        return std::make_tuple(engine::field("config", &S::config), engine::field("m_UnlockInfoText", &S::m_UnlockInfoText));
    }

protected:
    void awake() override;

private:
    // The tab sets up its own looks first.
    engine::Task<> DisableTab();
};

}  // namespace hexring
