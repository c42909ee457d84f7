#pragma once

#include "engine/ref.h"

namespace hexring {

class BoundariesData;
class FactoryPrefabsSO;
class IconData;
class SpellDataSo;

// The one way to the game's shared data assets: each loads from its resource path on first use
// and stays cached; a cached asset that was destroyed counts as missing and loads again.
class ScriptableObjectManager {
public:
    // The loadout; linked to its chains (`Init`) each time it is loaded.
    static SpellDataSo* SpellData();
    static hexring::IconData* IconData();
    static hexring::BoundariesData* BoundariesData();
    // The item factory's projectile templates.
    static FactoryPrefabsSO* FactoryPrefabs();

private:
    static inline engine::Ref<SpellDataSo> _spellData;
    static inline engine::Ref<hexring::IconData> _iconData;
    static inline engine::Ref<hexring::BoundariesData> _boundariesData;
    static inline engine::Ref<FactoryPrefabsSO> _factoryPrefabs;
};

}  // namespace hexring
