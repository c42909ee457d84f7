#pragma once

#include <string>
#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/image.h"

namespace hexring {

// An image with two looks, shown as on or off.
class SpriteSwitchable : public engine::ComponentOf<SpriteSwitchable> {
public:
    engine::Ref<engine::Image> image;
    std::string disabledSprite;
    std::string enabledSprite;
    bool active = false;

    static constexpr auto fields() {
        using S = SpriteSwitchable;
        return std::make_tuple(engine::field("image", &S::image), engine::field("disabledSprite", &S::disabledSprite),
                               engine::field("enabledSprite", &S::enabledSprite), engine::field("active", &S::active));
    }

    // With `includeRaycastTarget` the image also takes pointer hits only while on.
    void SetActive(bool isActive, bool includeRaycastTarget);
    // New looks, shown from the next SetActive on.
    void Init(std::string enabled, std::string disabled);
};

}  // namespace hexring
