#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/foundation/fx/pool.h"

namespace hexring {

// A second, string-keyed pool of scene objects. Only its start-up initialisation runs in the game.
class PoolManager {
public:
    static inline std::optional<std::map<std::string, std::unique_ptr<Pool>>> idPoolPair;

    // Start-up hook of the before-first-scene-load phase.
    static void Init();
    static void AddElement(const std::string& id, engine::GameObject& element);
    static engine::GameObject& FetchElement(const std::string& id, engine::GameObject& original, engine::Vector3 position,
                                            engine::Quaternion rotation, engine::GameObject* parent);
    static std::string BulletFormat() { return "bullet"; }
};

}  // namespace hexring
