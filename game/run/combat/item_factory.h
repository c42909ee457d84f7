#pragma once

#include <cstdint>
#include <string>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "game/foundation/spells/elements.h"

namespace engine {
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace hexring {

class BulletArgs;
class SpellOrder;

// The one place that spawns the game's short-lived objects from the object pool: projectiles by
// element, evolved or not, and ice shards; floating texts in the world and notices on the screen;
// the notice canvas and the loading cover of the purchase flow.
class ItemFactory {
public:
    ItemFactory() = delete;

    // Pooled copies of the text templates, their text set. Null (logged) without a template.
    static engine::Text* GetFloatingText(const std::string& text, engine::Vector3 position);
    static engine::Text* GetFloatingTextUI(const std::string& text, engine::Vector3 screenPosition,
                                           engine::GameObject& canvasTransform);
    // Made on first use; the loading canvas again after a scene load, the notice canvas once.
    static engine::Canvas* LoadingCanvas();
    static engine::Canvas* NotificationCanvas();
    static void UINotification(const std::string& text, engine::Vector3 screenPosition, engine::Color color,
                               float fontSize);
    static void UINotification(const std::string& text, engine::Vector3 screenPosition,
                               engine::GameObject& canvasTransform, engine::Color color, float fontSize);
    static void DamageVisualizer(float damage, engine::Color color, engine::Vector3 position);
    // "-12.5": a damage as the floating numbers show it.
    static std::string DamageText(float damage);
    // The shortest plain digits that read back as `value` ("12.5", "3").
    static std::string NumberText(float value);

    // Pooled copies of the element's templates, with no parent. An element without a row throws
    // std::out_of_range.
    static engine::GameObject* GetElementProjectile(Elements element, engine::Vector3 position,
                                                    engine::Quaternion rotation);
    static engine::GameObject* GetElementEvolvedProjectile(Elements element, engine::Vector3 position,
                                                           engine::Quaternion rotation);
    static engine::GameObject* GetIceShardProjectile(engine::Vector3 position, engine::Quaternion rotation,
                                                     bool isEvolved);

    static void ThrowBullet(engine::Vector3 position, engine::Quaternion rotation, const BulletArgs& bulletArgs,
                            const SpellOrder& spellOrder, float powerMultiplier);
    static void ThrowEvolved(engine::Vector3 position, engine::Quaternion rotation, const BulletArgs& bulletArgs,
                             const SpellOrder& spellOrder, float powerMultiplier);
    // A volley that the caller does not wait for.
    static void ThrowIceShard(engine::Vector3 position, engine::Quaternion rotation, const BulletArgs& bulletArgs,
                              const SpellOrder& spellOrder, bool isEvolved, float powerMultiplier);

    // Projectiles the three throws have spawned in this process (every shard of a volley counts).
    static std::uint64_t ThrownProjectileCount();

private:
    static inline engine::Ref<engine::Canvas> _loadingCanvas;
    static inline engine::Ref<engine::Canvas> _notificationCanvas;
};

}  // namespace hexring
