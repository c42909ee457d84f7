/*
 * Sets the camera's background once, on creation, from the stored count of won levels; a later
 * change of that count does not recolour a camera already there.
 */
#include "game/run/cameras/environment_main_camera_color.h"

#include "engine/cameras/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "game/foundation/data/player_prefs_keys.h"

namespace hexring {
namespace {

const engine::ComponentType<EnvironmentMainCameraColor> componentType("EnvironmentMainCameraColor");

}  // namespace

void EnvironmentMainCameraColor::awake() {
    auto* camera = getComponent<engine::Camera>();
    if (!camera || colorPerBoss.empty()) {
        engine::Log::error("EnvironmentMainCameraColor on " + gameObject().name() + " needs a camera and at least one colour");
        return;
    }
    const int chapter = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::SuccessLevelCountInt, 0);
    const int count = static_cast<int>(colorPerBoss.size());
    // Wraps in both directions and keeps the index valid: with 3 colours, chapter 7 gives 1 and
    // chapter -1 gives 2. The count is a signed int because an unsigned remainder would break the
    // negative case.
    camera->backgroundColor = colorPerBoss[static_cast<std::size_t>(((chapter % count) + count) % count)];
}

}  // namespace hexring
