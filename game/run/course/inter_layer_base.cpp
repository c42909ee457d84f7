/*
 * Adds a course layer to the game manager's list at start and takes it out on disable, keeps
 * registered items in arrival order, and passes the layer's start on to a callback.
 */
#include "game/run/course/inter_layer_base.h"

#include "engine/log.h"
#include "game/run/game_manager.h"

namespace hexring {

void InterLayerBase::start() {
    if (GameManager* manager = GameManager::Instance()) manager->RegisterInterLayer(*this);
    else engine::Log::error("No game manager for the layer " + gameObject().name() + " to join");
    AllElements.clear();
}

void InterLayerBase::onDisable() {
    if (GameManager* manager = GameManager::Instance()) manager->UnregisterInterLayer(*this);
}

void InterLayerBase::RegisterElement(ICollectable& element, std::function<void()>) { AllElements.emplace_back(element); }

void InterLayerBase::StartLayer() {
    // Calling an empty std::function throws, so the callback stays optional.
    if (OnLayerStarted) OnLayerStarted();
}

}  // namespace hexring
