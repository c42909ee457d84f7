#pragma once

#include <string>

#include "engine/data/asset_ref.h"
#include "engine/data/json_value.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace hexring::gate_parts {

// Editor parts a gate may lack: an unset one is skipped.
inline void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->setText(text);
}

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

// The configuration's record; the empty record when the configuration does not load.
template <class Config>
typename Config::PropertiesType PropertiesOf(const engine::AssetRef<Config>& config) {
    if (const Config* asset = config.get()) return asset->RemoteProperties();
    return engine::emptyValue<typename Config::PropertiesType>();
}

}  // namespace hexring::gate_parts
