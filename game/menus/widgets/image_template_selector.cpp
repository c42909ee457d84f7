/*
 * Finds a template by id and applies its look to the image and to the clip animation on the same
 * object. The lookup comes first, so a failed one throws before anything is touched. Image and
 * clip are each optional.
 */
#include "game/menus/widgets/image_template_selector.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/clip_animation.h"
#include "engine/scene/component_types.h"
#include "game/foundation/data/enum_names.h"

namespace hexring {
namespace {

const engine::ComponentType<ImageTemplateSelector> componentType("ImageTemplateSelector");

}  // namespace

void ImageTemplateSelector::SetTemplate(std::string_view id) {
    const auto found = std::find_if(templates.begin(), templates.end(),
                                    [id](const ImageTemplate& t) { return detail::sameName(t.id, id, true); });
    if (found == templates.end()) throw std::out_of_range(MissingTemplate);
    if (engine::Image* shown = image.get()) {
        shown->setColor(found->color);
        shown->setSprite(found->sprite);
    }
    // Kept outside the image check, so the clip follows the template even when no image is set.
    if (auto* clip = getComponent<engine::ClipAnimation>()) {
        if (found->Animated) clip->play();
        else clip->stop();
    }
}

}  // namespace hexring
