/*
 * Ties HomeUI to its component name; the class has no behaviour of its own.
 */
#include "game/menus/home/home_ui.h"

#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<HomeUI> componentType("HomeUI");

}  // namespace
}  // namespace hexring
