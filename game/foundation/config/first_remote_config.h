#pragma once

#include "engine/engine.h"
#include "game/foundation/data/const_values.h"

namespace hexring {

// The first asset of a kind in the configuration folder, in the folder's order; null when there
// is none or no engine runs.
template <class Asset>
Asset* FirstRemoteConfig() {
    auto* engine = engine::Engine::tryCurrent();
    if (!engine) return nullptr;
    auto all = engine->resources().loadAll<Asset>(ConstValues::RemoteConfigsPath);
    return all.empty() ? nullptr : all.front();
}

}  // namespace hexring
