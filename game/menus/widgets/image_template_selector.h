#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/image.h"
#include "game/menus/widgets/image_template.h"

namespace hexring {

// An image restyled by a template id (a spell's element, say).
class ImageTemplateSelector : public engine::ComponentOf<ImageTemplateSelector> {
public:
    static constexpr const char* MissingTemplate = "Template does not found.";

    engine::Ref<engine::Image> image;
    std::vector<ImageTemplate> templates;

    static constexpr auto fields() {
        using S = ImageTemplateSelector;
        return std::make_tuple(engine::field("image", &S::image), engine::field("templates", &S::templates));
    }

    // The first template whose id matches, ignoring ASCII case; an unknown id throws
    // std::out_of_range and changes nothing.
    void SetTemplate(std::string_view id);
};

}  // namespace hexring
