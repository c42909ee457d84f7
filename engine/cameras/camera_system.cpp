/*
 * Answers camera queries by scanning lists that components join through add and leave through
 * remove. No answer is cached, so a changed priority, tag or enabled state shows at the next
 * query. The frame step walks the brains and hands each active one the frame's time to update its
 * pose.
 */
#include "engine/cameras/camera_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/cameras/camera.h"
#include "engine/cameras/camera_brain.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class T>
void removeFrom(std::vector<Ref<T>>& list, const T& item) {
    // Matches by address, and sweeps out empty references on the same pass, so adding or removing
    // one camera also clears entries whose object has gone.
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

}  // namespace

CameraSystem::CameraSystem() = default;
CameraSystem::~CameraSystem() = default;

void CameraSystem::setScreenSize(Vector2 size) {
    // The tests are written as negations because a NaN fails `> 0` and so is refused here too;
    // isfinite then catches infinity.
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        Log::error("A screen size must be positive, got " + std::to_string(size.x) + " x " + std::to_string(size.y));
        return;
    }
    _screenSize = size;
}

// When several active cameras carry the tag, the one added earliest wins, as the list keeps the
// order of adding.
Camera* CameraSystem::mainCamera() const {
    for (const auto& ref : _cameras) {
        Camera* camera = ref.get();
        if (camera && camera->isActiveAndEnabled() && camera->gameObject().compareTag(Camera::mainCameraTag)) return camera;
    }
    return nullptr;
}

VirtualCamera* CameraSystem::liveCamera() const {
    VirtualCamera* best = nullptr;
    int bestPriority = 0;
    std::uint64_t bestOrder = 0;
    for (const auto& e : _virtualCameras) {
        VirtualCamera* camera = e.camera.get();
        if (!camera || !camera->isActiveAndEnabled()) continue;
        // The first candidate is taken whatever its priority, so negative priorities work. With
        // priority 10 at order 1, 10 at order 3 and 5 at order 4, the second is chosen.
        if (!best || camera->priority > bestPriority || (camera->priority == bestPriority && e.order > bestOrder)) {
            best = camera;
            bestPriority = camera->priority;
            bestOrder = e.order;
        }
    }
    return best;
}

VirtualCamera* CameraSystem::findVirtualCamera(std::string_view name) const {
    for (const auto& e : _virtualCameras) {
        VirtualCamera* camera = e.camera.get();
        if (camera && camera->isActiveAndEnabled() && camera->gameObject().name() == name) return camera;
    }
    return nullptr;
}

void CameraSystem::update(float deltaTime) {
    // Brains that are enabled during the step start with the next frame.
    const auto brains = _brains;
    // Walking the copy also keeps the loop valid when a pose update adds or removes brains. One
    // disabled earlier in the same step is still in the copy, so its state is tested again here.
    for (const auto& ref : brains) {
        CameraBrain* brain = ref.get();
        if (!brain || !brain->isActiveAndEnabled()) continue;
        World::guarded([&] { brain->updatePose(deltaTime); });
    }
}

void CameraSystem::add(Camera& camera) {
    removeFrom(_cameras, camera);
    _cameras.emplace_back(camera);
}

void CameraSystem::remove(Camera& camera) { removeFrom(_cameras, camera); }

void CameraSystem::add(VirtualCamera& camera) {
    // The old entry goes first, so a camera is listed once and adding it again gives it a new,
    // higher order number, which wins ties in liveCamera.
    std::erase_if(_virtualCameras, [&](const Enabled& e) { return !e.camera || e.camera.get() == &camera; });
    _virtualCameras.push_back({Ref<VirtualCamera>(camera), ++_enableCount});
}

void CameraSystem::remove(VirtualCamera& camera) {
    std::erase_if(_virtualCameras, [&](const Enabled& e) { return !e.camera || e.camera.get() == &camera; });
}

void CameraSystem::add(CameraBrain& brain) {
    removeFrom(_brains, brain);
    _brains.emplace_back(brain);
}

void CameraSystem::remove(CameraBrain& brain) { removeFrom(_brains, brain); }

}  // namespace engine
