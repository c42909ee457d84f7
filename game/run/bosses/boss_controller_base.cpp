/*
 * Runs a boss fight from signals: the change to BossState fills the health and starts the attack
 * clock, and any other state stops it. While the fight is on, update() calls AttackRequest() at
 * each interval; the strike itself comes later, when the animation event reaches Attack() through
 * BoundCalls. Shots pass through InteractWithBullet() to Damage(), which either plays the hit
 * reactions or starts Death(). Death() runs on across its waits and ends the level unless another
 * has been created meanwhile.
 */
#include "game/run/bosses/boss_controller_base.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/fx/particle_manager.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/menus/boss_hud/boss_ui.h"
#include "game/progression/chests/chest_manager.h"
#include "game/run/bosses/boss_chest_animation.h"
#include "game/run/bosses/boss_manager.h"
#include "game/run/bosses/player_controller_boss.h"
#include "game/run/bound_calls.h"
#include "game/run/cameras/camera_manager.h"
#include "game/run/combat/item_factory.h"
#include "game/run/player/player_controller.h"
#include "game/run/states/input_manager.h"

namespace hexring {
namespace {

using StateHandler = engine::Delegate<void(StateEnum, StateEnum)>;
using Handler = engine::Delegate<void()>;

const int attackHash = engine::Animator::stringToHash("Attack");
const int getReadyHash = engine::Animator::stringToHash("GetReady");
const int takeDamageHash = engine::Animator::stringToHash("TakeDamage");
const int secondaryStateHash = engine::Animator::stringToHash("SecondaryState");

// The attack animation's event calls this.
const bool attackCall = [] {
    // The call is registered once, under the base's name; Attack() is virtual, so the boss's own
    // kind of strike runs. NoWait lets the event return while the strike goes on.
    BoundCalls::Add("BossControllerBase.Attack", [](engine::Object& target, const std::string&) {
        if (auto* boss = BoundCalls::Resolve<BossControllerBase>(target)) kelvaro::ExtTask::NoWait(boss->Attack());
        else BoundCalls::MissingComponent("BossControllerBase.Attack", target);
    });
    return true;
}();

float unscaledNow() { return engine::Engine::current().clock().unscaledTime(); }

// The ring's four orders with this run's gains, each at its bounded shot power.
float ringPower() {
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    if (!spells) {
        engine::Log::error("No spell loadout: the boss has no health");
        return 0.0f;
    }
    float sum = 0.0f;
    // The bound applies to each order's power times its bullet count, before the sum: power 3 with
    // 4 bullets enters as PowerCalculation(12). Empty slots add nothing.
    for (const auto& order : spells->GetSpellOrders(true)) {
        if (order) sum += BulletArgs::PowerCalculation(order->power() * static_cast<float>(order->bulletCount));
    }
    return sum;
}

float healthMultiplier() {
    BossManager* bosses = BossManager::Instance.get();
    if (!bosses) {
        engine::Log::error("No boss manager: the boss's health takes the multiplier 1");
        return 1.0f;
    }
    try {
        // A config lookup that throws must not break off Init() halfway, with the fight already
        // active but no health set.
        return bosses->GetCurrentBossConfig().healthMultiplier;
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("The boss's health takes the multiplier 1: ") + failure.what());
        return 1.0f;
    }
}

}  // namespace

int BossControllerBase::AttackHash() { return attackHash; }
int BossControllerBase::SecondaryStateHash() { return secondaryStateHash; }

void BossControllerBase::awake() {
    // Flash() adds this material and later removes that same one, so each boss works on its own
    // copy, not on a shared material.
    if (hitMaterial) hitMaterial = hitMaterial->copy();
    GameSignals::stateChange.add(StateHandler::bind<&BossControllerBase::StateChange>(*this));
    GameSignals::LevelCreated.add(Handler::bind<&BossControllerBase::LevelCreated>(*this));
}

void BossControllerBase::onDestroy() {
    GameSignals::stateChange.remove(StateHandler::bind<&BossControllerBase::StateChange>(*this));
    GameSignals::LevelCreated.remove(Handler::bind<&BossControllerBase::LevelCreated>(*this));
}

void BossControllerBase::StateChange(StateEnum, StateEnum newState) {
    // Each entry into BossState starts a fresh fight at full health. Leaving it stops the clock
    // and refuses damage without going through Death().
    if (newState == StateEnum::BossState) Init();
    else _isActive = false;
}

void BossControllerBase::LevelCreated() { ++_levelsCreated; }

void BossControllerBase::Init() {
    transform().setRotation(engine::Quaternion::identity());
    // Backdates the clock so that the first request comes one second into the fight, whatever the
    // interval: at time 100 with an interval of 4 it is set to 97, and 101 - 97 reaches 4.
    _time = unscaledNow() - attackInterval + 1.0f;
    _isActive = true;
    _maxHealth = _health = ringPower() * healthMultiplier();
    ShowHealth();
    _followPlayer = true;
}

void BossControllerBase::ShowHealth() const {
    if (BossUI* hud = BossSignals::GetBossUI()) hud->SetBossHealthBar(_health, _maxHealth);
}

void BossControllerBase::update() {
    if (!_isActive) return;
    const float now = unscaledNow();
    if (now - _time < attackInterval) return;
    AttackRequest();
    // The clock restarts even when a kind turns the request down, so that attack is lost for a
    // full interval. Counting from now, not from the due time, keeps a long frame from causing a
    // burst.
    _time = now;
}

engine::Task<> BossControllerBase::Attack() { co_return; }

void BossControllerBase::AttackRequest() {}

engine::Task<bool> BossControllerBase::InteractWithBullet(BulletArgs args) {
    if (!_isActive) co_return false;
    const float power = args.Power();
    // A shielded boss shows nothing for what it did not take.
    if (!TakesDamage()) co_return true;
    Damage(power);
    // The number appears at the shot, or at the boss if the shot's object is gone. It shows the
    // full power, even when less health was left.
    const engine::GameObject* shot = args.transform.get();
    const engine::Vector3 at = shot ? shot->transform().position() : transform().position();
    if (const CameraManager* cameras = CameraManager::Instance()) {
        ItemFactory::UINotification(ItemFactory::DamageText(power), cameras->WorldToScreenPoint(at),
                                    engine::Color{1, 0, 0, 1}, NoticeFontSize);
    }
    co_return true;
}

void BossControllerBase::Damage(float damage) {
    // A debug kill after the death, or before the fight, must not end a level again.
    if (!_isActive || !TakesDamage()) return;
    _health = std::max(_health - damage, 0.0f);
    ShowHealth();
    if (_health <= 0.0f) {
        // Cleared before Death() is called, so that a kind's override already finds the fight
        // over.
        _isActive = false;
        kelvaro::ExtTask::NoWait(Death());
        return;
    }
    Trigger(takeDamageHash);
    if (engine::Animator* animator = anim.get()) {
        engine::GameObject& model = animator->gameObject();
        engine::Tweens::killTarget(model, true);
        auto& random = engine::Engine::current().random();
        const engine::Vector3 strength{random.range(-1.0f, 1.0f), 0.0f, random.range(-1.0f, 1.0f)};
        engine::Tweens::shakePosition(model, ShakeSeconds, strength, ShakeVibrato, ShakeRandomness, true);
    }
    Flash();
}

void BossControllerBase::Flash() {
    // Completing the pending flash lets its removal run now. Otherwise a second hit within
    // FlashSeconds would add the material twice, and the first timer would cut the new flash
    // short.
    _flash.complete();
    engine::Renderer* renderer = bossRenderer.get();
    if (!renderer || !hitMaterial) return;
    renderer->addMaterial(hitMaterial);
    const engine::Ref<engine::Renderer> flashed(*renderer);
    const std::shared_ptr<engine::Material> material = hitMaterial;
    _flash = engine::Tweens::delayedCall(
                 FlashSeconds,
                 [flashed, material] {
                     if (engine::Renderer* r = flashed.get()) r->removeMaterial(*material);
                 },
                 true)
                 .setOwner(*this);
}

void BossControllerBase::LookAtPosition(engine::Vector3 point) {
    engine::GameObject* turning = rotationObject.get();
    if (!turning) return;
    const engine::Vector3 euler = turning->transform().rotation().eulerAngles();
    const float yaw = HeadingAwayFrom(turning->transform().position(), point);
    // The running turn is stopped first, or two tweens would drive the same rotation; kinds that
    // follow the player call this every frame.
    _look.kill();
    _look = engine::Tweens::rotate(*turning, {euler.x, yaw, euler.z}, LookSeconds);
}

float BossControllerBase::HeadingAwayFrom(engine::Vector3 from, engine::Vector3 to) {
    // atan2 with x first measures the heading from the +z axis, and the half turn points it away:
    // a target along +z gives 0 + 180 = 180, one along +x gives 90 + 180 = 270. Equal points give
    // 180.
    return std::atan2(to.x - from.x, to.z - from.z) * engine::Mathf::rad2Deg + 180.0f;
}

std::optional<engine::Vector3> BossControllerBase::RunPlayerPosition() {
    const PlayerController* player = PlayerSignals::GetPlayerController();
    if (!player) return std::nullopt;
    return player->transform().position();
}

// Not the same source as RunPlayerPosition(): gaze and aim go by the run player, while the kinds'
// strikes measure against this one.
PlayerControllerBoss* BossControllerBase::FightPlayer() { return BossSignals::GetPlayerController(); }

void BossControllerBase::ShakeCamera(float seconds, float amplitude) {
    if (CameraManager* cameras = CameraManager::Instance()) kelvaro::ExtTask::NoWait(cameras->CameraShake(seconds, amplitude));
}

void BossControllerBase::LookAtRunPlayer() {
    if (const auto at = RunPlayerPosition()) LookAtPosition(*at);
}

void BossControllerBase::BeginCharge() {
    // Following stops first so that the aim holds still while the boss gets ready; the kind's
    // Attack() turns it on again. Without a run player the previous target stays.
    _followPlayer = false;
    _targetPos = RunPlayerPosition().value_or(_targetPos);
    Trigger(getReadyHash);
    LookAtPosition(_targetPos);
    if (engine::ParticleSystem* charge = chargeParticle.get()) charge->play(true);
}

void BossControllerBase::StopCharge() {
    if (engine::ParticleSystem* charge = chargeParticle.get()) charge->stop(true);
}

std::function<void(BossDamageIndicator&)> BossControllerBase::AttackOnceFilled() {
    // The indicator may fill after the boss is gone, so the callback holds a checked reference
    // instead of `this`.
    const engine::Ref<BossControllerBase> self(*this);
    return [self](BossDamageIndicator&) {
        BossControllerBase* boss = self.get();
        if (!boss) return;
        boss->StopCharge();
        boss->Trigger(attackHash);
    };
}

void BossControllerBase::Trigger(int hash) {
    if (engine::Animator* animator = anim.get()) animator->setTrigger(hash);
}

void BossControllerBase::SetBool(int hash, bool value) {
    if (engine::Animator* animator = anim.get()) animator->setBool(hash, value);
}

engine::Task<> BossControllerBase::Death() {
    const unsigned level = _levelsCreated;
    _isActive = false;
    if (ParticleManager* particles = ParticleManager::Instance()) particles->PlayParticle("boss-death", transform().position());
    if (InputManager* input = InputManager::Instance()) input->SetState("EmptyState");
    else engine::Log::error("No input manager to stop the fight with");
    // Read before OnBossKilled is raised, since a listener may change the stored count; the signal
    // and the chest must use the same index.
    const int bossIndex = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::SuccessLevelCountInt, 0);
    BossSignals::OnBossKilled.raise(bossIndex);
    const std::optional<ChestType> chest = WonChest(bossIndex);
    gameObject().setActive(false);

    co_await kelvaro::ExtTask::WaitSeconds(DeathPauseSeconds);
    // A new level began meanwhile: this death is no longer its end.
    if (level != _levelsCreated) co_return;
    if (chest) {
        if (BossChestAnimation* scene = ChestScene()) {
            // An error inside the chest scene is captured here, so that it cannot keep the level
            // from ending.
            co_await kelvaro::ExtTask::CaptureErrors(scene->PlayAnimation(*chest));
            if (level != _levelsCreated) co_return;
        } else {
            engine::Log::error(gameObject().name() + " finds no chest scene beside it; the level ends without it");
        }
    }
    GameSignals::EndGame(true, -1);
}

std::optional<ChestType> BossControllerBase::WonChest(int bossIndex) {
    // A missing manager, config or chest is logged and gives no chest; Death() then skips the
    // scene and still ends the level.
    BossManager* bosses = BossManager::Instance.get();
    if (!bosses) {
        engine::Log::error("No boss manager: the killed boss's chest is not shown");
        return std::nullopt;
    }
    std::string chestId;
    try {
        chestId = bosses->GetBossConfig(bossIndex).chestReward;
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("The killed boss's chest is not shown: ") + failure.what());
        return std::nullopt;
    }
    const ChestSo* chest = ChestManager::FindChestSo(chestId);
    if (!chest) {
        engine::Log::warning("The killed boss's chest \"" + chestId + "\" names no chest; none is shown");
        return std::nullopt;
    }
    return chest->chestType;
}

BossChestAnimation* BossControllerBase::ChestScene() const {
    // The search starts at the parent because the scene sits beside the boss, whose own object
    // Death() has switched off by then.
    const engine::GameObject* parent = gameObject().parent();
    return parent ? parent->getComponentInChildren<BossChestAnimation>() : nullptr;
}

}  // namespace hexring
