#pragma once

#include "engine/scene/component.h"

namespace engine {

// The stand-in banner: a strip across the very bottom of the screen, kept over scene loads. It
// lets pointers through nowhere but on itself.
class BannerStrip : public Component {
public:
    static constexpr int sortingOrder = 31000;
    static constexpr float height = 168.0f;
    static constexpr const char* objectName = "BannerAd";

    // A new strip at the root, hidden until shown.
    static BannerStrip& create();
};

}  // namespace engine
