/*
 * Throws and notices come down to the same steps: take a copy from the engine's object pool, set
 * it up, let it run. The throws look up a template in the factory's table, spawn it and hand the
 * copy to the local start(), which resets its scale, counts it and calls Init on its IBullet.
 * Texts are spawned by path, and the animated ones return to the pool when their tween sequence
 * completes. A missing table, template or component is logged and yields null or no shot. The two
 * canvases are instantiated outside the pool and remembered through Refs.
 */
#include "game/run/combat/item_factory.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <cmath>
#include <memory>
#include <string>
#include <system_error>

#include "core/e_utilities.h"
#include "core/ext_task.h"
#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "engine/services/haptic_type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/fx/haptic_manager.h"
#include "game/foundation/spells/spell_order.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/run/combat/factory_prefabs_so.h"
#include "game/run/combat/i_bullet.h"

namespace hexring {
namespace {

constexpr const char* FloatingTextPath = "Factory/floating_text";
constexpr const char* FloatingTextUIPath = "Factory/floating_text_UI";
constexpr float NoticeRise = 50.0f;
constexpr float NoticeSeconds = 2.0f;
constexpr float DamageRise = 1.0f;
constexpr float DamageGrowSeconds = 0.5f;
constexpr float DamageHoldSeconds = 0.2f;
constexpr float DamageFadeSeconds = 0.5f;
constexpr float IceShardInterval = 0.1f;
constexpr int EvolvedIceShardCount = 3;

// Raised in start() alone, once the copy has proved to be a projectile, so copies taken through
// the Get functions are not counted. It is never reset.
std::uint64_t s_thrownProjectiles = 0;

engine::ObjectPool& pool() { return engine::Engine::current().pool(); }

// Does nothing while there is no haptic manager.
void mediumHaptic() {
    if (HapticManager* haptics = HapticManager::Instance()) haptics->Haptic(engine::HapticType::MediumImpact);
}

// The shortest text that reads back as `value`, in plain digits over the range a damage number
// takes ("12.5", "3", "100000").
std::string shortestNumber(float value) {
    char buffer[64];
    const float size = std::fabs(value);
    // Without the fixed format, to_chars picks the shorter spelling, and 100000 would read
    // "1e+05". Zero and sizes from 1e-5 up to just below 1e15 are written plainly, which fits the
    // buffer with room to spare. Anything else, infinity and NaN included, takes the general form.
    const bool plain = size < 1e15f && (size == 0.0f || size >= 1e-5f);
    const auto [end, ec] = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                                 : std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// Shared by the world and the screen texts; with a null parent the copy stands free in the world.
// The label returned belongs to a pooled copy, so whoever asks for it has to see that the copy
// goes back.
engine::Text* spawnText(const char* path, const std::string& text, engine::Vector3 position, engine::GameObject* parent) {
    engine::GameObject* copy = pool().spawn(path, position, engine::Quaternion::identity(), parent);
    if (!copy) return nullptr;
    // A fresh copy's rect transform first places it by its anchors.
    copy->transform().setPosition(position);
    auto* label = copy->getComponent<engine::Text>();
    if (!label) {
        engine::Log::error(std::string(path) + " has no text");
        // The copy is already out of the pool here, and the caller, who gets null, could not
        // return it.
        pool().despawn(*copy);
        return nullptr;
    }
    label->setText(text);
    return label;
}

// Takes the text back when its animation is over, unless its copy was taken back and lent again.
std::function<void()> despawnWhenDone(engine::GameObject& copy) {
    // The generation is read now, while the caller still holds the copy, and compared at the end
    // of the animation. Reading it inside the callback would match any later borrower and take the
    // text away from it.
    return [ref = engine::Ref<engine::GameObject>(copy), generation = pool().generation(copy)] {
        pool().despawn(ref, generation);
    };
}

engine::Canvas* instantiateCanvas(const char* path) {
    auto* source = engine::Engine::current().resources().load<engine::Template>(path);
    if (!source) {
        engine::Log::error(std::string("No canvas template at ") + path);
        return nullptr;
    }
    engine::GameObject& object = engine::ObjectDocument::instantiate(source->document());
    auto* canvas = object.getComponent<engine::Canvas>();
    if (!canvas) {
        engine::Log::error(std::string(path) + " has no canvas");
        // The object was built before its canvas could be looked for, so it is removed again; the
        // null canvas then tells the caller that there is none.
        engine::Engine::current().destroy(object);
    }
    return canvas;
}

FactoryPrefabsSO* prefabs() {
    FactoryPrefabsSO* table = ScriptableObjectManager::FactoryPrefabs();
    if (!table) engine::Log::error(std::string("The factory's template table is missing (") + ConstValues::FactoryPrefabsPath + ")");
    return table;
}

engine::GameObject* spawnProjectile(engine::Template* prefab, engine::Vector3 position, engine::Quaternion rotation) {
    if (!prefab) {
        engine::Log::error("A projectile template does not load; nothing is thrown");
        return nullptr;
    }
    return &pool().spawn(*prefab, position, rotation, nullptr);
}

// Starts a spawned projectile with its own copy of the stats.
void start(engine::GameObject& projectile, const BulletArgs& bulletArgs, const SpellOrder& spellOrder,
           float powerMultiplier) {
    // A copy from the pool may still have the scale its last use left, so each throw begins at
    // one.
    projectile.transform().setLocalScale(engine::Vector3::one());
    auto* bullet = projectile.getComponent<IBullet>();
    if (!bullet) {
        engine::Log::error(projectile.name() + " is no projectile; it goes back to the pool");
        pool().despawn(projectile);
        return;
    }
    ++s_thrownProjectiles;
    // This copy ends with the call, so a projectile that needs the stats in flight has to keep its
    // own in Init.
    const BulletArgs copy = bulletArgs;
    bullet->Init(copy, spellOrder, powerMultiplier);
    mediumHaptic();
}

// A volley belongs to the scene it was thrown in: what is still due when that scene goes is not thrown.
engine::Task<> IceShardVolley(engine::Vector3 position, engine::Quaternion rotation, BulletArgs bulletArgs,
                              std::shared_ptr<SpellOrder> spellOrder, bool isEvolved, float powerMultiplier,
                              int sceneHandle) {
    const int count = isEvolved ? EvolvedIceShardCount : 1;
    for (int i = 0; i < count; ++i) {
        // Asked again before each shard, since the scene may have gone during the wait. A handle
        // can still be looked up then, where a reference to the scene would dangle.
        if (!engine::Engine::current().scenes().sceneByHandle(sceneHandle)) co_return;
        engine::GameObject* shard = ItemFactory::GetIceShardProjectile(position, rotation, isEvolved);
        if (!shard) co_return;
        start(*shard, bulletArgs, *spellOrder, powerMultiplier);
        co_await kelvaro::ExtTask::WaitSeconds(IceShardInterval);
    }
}

}  // namespace

engine::Text* ItemFactory::GetFloatingText(const std::string& text, engine::Vector3 position) {
    return spawnText(FloatingTextPath, text, position, nullptr);
}

engine::Text* ItemFactory::GetFloatingTextUI(const std::string& text, engine::Vector3 screenPosition,
                                             engine::GameObject& canvasTransform) {
    // The depth of the screen position is dropped, which leaves the notice at z 0.
    return spawnText(FloatingTextUIPath, text, {screenPosition.x, screenPosition.y, 0.0f}, &canvasTransform);
}

engine::Canvas* ItemFactory::LoadingCanvas() {
    // It goes with its scene; the next one to ask makes another.
    if (engine::Canvas* canvas = _loadingCanvas.get()) return canvas;
    engine::Canvas* canvas = instantiateCanvas(ConstValues::LoadingCanvasPath);
    // A failed load stores null as well, so the next call tries again.
    _loadingCanvas = canvas;
    return canvas;
}

engine::Canvas* ItemFactory::NotificationCanvas() {
    if (engine::Canvas* canvas = _notificationCanvas.get()) return canvas;
    engine::Canvas* canvas = instantiateCanvas(ConstValues::NotificationCanvasPath);
    // Keeps the canvas through scene loads, so notices on it outlast a change of scene and the Ref
    // stays filled.
    if (canvas) canvas->gameObject().dontDestroyOnLoad();
    _notificationCanvas = canvas;
    return canvas;
}

// Without a notice canvas the notice is dropped; instantiateCanvas has logged why.
void ItemFactory::UINotification(const std::string& text, engine::Vector3 screenPosition, engine::Color color,
                                 float fontSize) {
    if (engine::Canvas* canvas = NotificationCanvas()) {
        UINotification(text, screenPosition, canvas->gameObject(), color, fontSize);
    }
}

void ItemFactory::UINotification(const std::string& text, engine::Vector3 screenPosition,
                                 engine::GameObject& canvasTransform, engine::Color color, float fontSize) {
    engine::Text* label = GetFloatingTextUI(text, screenPosition, canvasTransform);
    if (!label) return;
    // Colour and size are set on every use, because a pooled label can still carry those of an
    // earlier notice.
    label->setColor(color);
    label->setFontSize(fontSize);
    engine::GameObject& copy = label->gameObject();
    // The rise and the fade run side by side: a notice at y 300 is at 350 and fully faded after
    // two seconds, and only then does its copy go back.
    engine::Tweens::sequence()
        .append(engine::Tweens::moveY(copy, NoticeRise, NoticeSeconds).setRelative())
        .join(kelvaro::EUtilities::TweenFade(*label, 0.0f, NoticeSeconds))
        .setTarget(copy)
        .onComplete(despawnWhenDone(copy));
}

std::string ItemFactory::DamageText(float damage) { return "-" + shortestNumber(damage); }

std::string ItemFactory::NumberText(float value) { return shortestNumber(value); }

void ItemFactory::DamageVisualizer(float damage, engine::Color color, engine::Vector3 position) {
    engine::Text* label = GetFloatingText(DamageText(damage), position);
    if (!label) return;
    label->setColor(color);
    engine::GameObject& copy = label->gameObject();
    // Read before the scale is zeroed, since it is the size the text grows back to; read
    // afterwards, the text would stay at zero.
    const engine::Vector3 ownScale = copy.transform().localScale();
    copy.transform().setLocalScale(engine::Vector3::zero());
    // Rise and growth share the first 0.5 seconds, the text then holds until 0.7 and has faded out
    // at 1.2, when the copy is returned.
    engine::Tweens::sequence()
        .append(engine::Tweens::moveY(copy, DamageRise, DamageGrowSeconds).setRelative())
        .join(engine::Tweens::scale(copy, ownScale, DamageGrowSeconds))
        .appendInterval(DamageHoldSeconds)
        .append(kelvaro::EUtilities::TweenFade(*label, 0.0f, DamageFadeSeconds))
        .setTarget(copy)
        .onComplete(despawnWhenDone(copy));
}

// The copy is only placed, not started: it has no stats or order until its IBullet gets Init, as
// start() does for the throws.
engine::GameObject* ItemFactory::GetElementProjectile(Elements element, engine::Vector3 position,
                                                      engine::Quaternion rotation) {
    FactoryPrefabsSO* table = prefabs();
    return table ? spawnProjectile(table->GetElementPrefab(element), position, rotation) : nullptr;
}

engine::GameObject* ItemFactory::GetElementEvolvedProjectile(Elements element, engine::Vector3 position,
                                                             engine::Quaternion rotation) {
    FactoryPrefabsSO* table = prefabs();
    return table ? spawnProjectile(table->GetElementEvolvedPrefab(element), position, rotation) : nullptr;
}

engine::GameObject* ItemFactory::GetIceShardProjectile(engine::Vector3 position, engine::Quaternion rotation,
                                                       bool isEvolved) {
    FactoryPrefabsSO* table = prefabs();
    if (!table) return nullptr;
    // The evolved and the plain shard have a template each, and neither stands in for the other
    // when it is missing.
    const auto& prefab = isEvolved ? table->evolvedIceShardPrefab : table->iceShardPrefab;
    engine::Template* shard = prefab.get();
    if (!shard) {
        engine::Log::error(std::string(isEvolved ? "No evolved ice shard" : "No ice shard") + " template; nothing is thrown");
        return nullptr;
    }
    return &pool().spawn(*shard, position, rotation, nullptr);
}

// An element without a row makes the lookup throw, and nothing here catches that, so the exception
// reaches the caller.
void ItemFactory::ThrowBullet(engine::Vector3 position, engine::Quaternion rotation, const BulletArgs& bulletArgs,
                              const SpellOrder& spellOrder, float powerMultiplier) {
    engine::GameObject* projectile = GetElementProjectile(spellOrder.elementType, position, rotation);
    if (projectile) start(*projectile, bulletArgs, spellOrder, powerMultiplier);
}

void ItemFactory::ThrowEvolved(engine::Vector3 position, engine::Quaternion rotation, const BulletArgs& bulletArgs,
                               const SpellOrder& spellOrder, float powerMultiplier) {
    FactoryPrefabsSO* table = prefabs();
    if (!table) return;
    // The row is looked up first because GetElementEvolvedProjectile throws for an element without
    // one. Here a missing row, or one whose template does not load, ends in a log entry and no
    // shot.
    const ElementPrefabPair* row = FactoryPrefabsSO::FindRow(table->elementEvolvedPrefabPairs, spellOrder.elementType);
    if (!row || !row->prefab.get()) {
        engine::Log::error("No evolved projectile template for element " +
                           std::to_string(static_cast<int>(spellOrder.elementType)) + "; nothing is thrown");
        return;
    }
    engine::GameObject* projectile = GetElementEvolvedProjectile(spellOrder.elementType, position, rotation);
    if (!projectile) return;
    // It travels on the ground.
    engine::Transform& t = projectile->transform();
    const engine::Vector3 at = t.position();
    // A throw from (3, 1.2, 7) starts at (3, 0, 7). The move comes before start(), so Init already
    // finds the projectile at its final place.
    t.setPosition({at.x, 0.0f, at.z});
    start(*projectile, bulletArgs, spellOrder, powerMultiplier);
}

void ItemFactory::ThrowIceShard(engine::Vector3 position, engine::Quaternion rotation, const BulletArgs& bulletArgs,
                                const SpellOrder& spellOrder, bool isEvolved, float powerMultiplier) {
    // The shards due later take the order as it was thrown.
    auto order = std::make_shared<SpellOrder>();
    order->Clone(spellOrder);
    // The scene is noted at the throw; asked for later, inside the volley, it could be the next
    // scene, and the remaining shards would be thrown there.
    const int scene = engine::Engine::current().scenes().activeScene().handle();
    kelvaro::ExtTask::NoWait(IceShardVolley(position, rotation, bulletArgs, std::move(order), isEvolved, powerMultiplier, scene));
}

std::uint64_t ItemFactory::ThrownProjectileCount() { return s_thrownProjectiles; }

}  // namespace hexring
