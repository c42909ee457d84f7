#pragma once

#include "engine/ref.h"

namespace hexring {

class BoundariesData;
class IconData;

// The one way to the game's shared data assets: each loads from its resource path on first use
// and stays cached; a cached asset that was destroyed counts as missing and loads again.
class ScriptableObjectManager {
public:
    static hexring::IconData* IconData();
    static hexring::BoundariesData* BoundariesData();

private:
    static inline engine::Ref<hexring::IconData> _iconData;
    static inline engine::Ref<hexring::BoundariesData> _boundariesData;
};

}  // namespace hexring
