/*
 * Turns player signals into four animator parameters: cast speed, movement speed, the disable flag
 * and the spell cast type. Each handler stores the new value first and then applies it, and
 * onEnable applies all the stored values again. A content check at the top confirms that the
 * hand's animator asset has the parameters, the cast state and the events this relies on.
 */
#include "game/run/combat/animation_controller.h"

#include <string>

#include "core/e_helper.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/stats/boundaries_data.h"
#include "game/run/combat/hand_model.h"

namespace hexring {
namespace {

const engine::ComponentType<AnimationController> componentType("AnimationController");

using ArgsHandler = engine::Delegate<void(const BulletArgs&)>;
using SpeedHandler = engine::Delegate<void(float)>;
using ActiveHandler = engine::Delegate<void(bool)>;
using HandHandler = engine::Delegate<void(HandModel&)>;

constexpr const char* handAnimatorPath = "Animators/Hand";

// Hashed once per process.
const int fireRateHash = engine::Animator::stringToHash("FireRate");
const int movementSpeedHash = engine::Animator::stringToHash("MovementSpeed");
const int disableHash = engine::Animator::stringToHash("Disable");
const int spellCastTypeHash = engine::Animator::stringToHash("SpellCastType");

// The shooter's two events, and the parameters this component writes, are in the hand's animator.
const ContentCheck handAnimatorCheck("HandAnimator", [](ContentValidator::Report& report) {
    auto* controller = engine::Engine::current().resources().load<engine::AnimatorController>(handAnimatorPath);
    // With no controller, or later no cast state or events, the check ends at once, as the
    // remaining tests would have nothing to look at. Other problems are gathered so that one run
    // reports them all.
    if (!controller) return report.problem(std::string(handAnimatorPath) + " is missing");
    struct Wanted {
        const char* name;
        engine::AnimatorParameterType type;
    };
    for (const Wanted& wanted : {Wanted{"FireRate", engine::AnimatorParameterType::Float},
                                 Wanted{"MovementSpeed", engine::AnimatorParameterType::Float},
                                 Wanted{"Disable", engine::AnimatorParameterType::Bool},
                                 Wanted{"SpellCastType", engine::AnimatorParameterType::Float}}) {
        bool found = false;
        // Name and type must both match: a \"Disable\" of type Float counts as missing, because
        // the hand writes it as a Bool.
        for (const auto& p : controller->parameters) found = found || (p.name == wanted.name && p.type == wanted.type);
        if (!found) report.problem(std::string("no parameter ") + wanted.name + " of the type the hand writes");
    }
    const engine::AnimatorState* cast = nullptr;
    for (const auto& layer : controller->layers) {
        for (const auto& state : layer.states) {
            // Searches all layers without stopping, so if several states are called Cast the last
            // one is checked.
            if (state.name == "Cast") cast = &state;
        }
    }
    if (!cast) return report.problem("no Cast state");
    if (cast->speedParameter != "FireRate") report.problem("the Cast state does not play at FireRate");
    const engine::AnimationEvent* preview = nullptr;
    const engine::AnimationEvent* thrown = nullptr;
    for (const auto& event : cast->clip.events) {
        // Keeps the first event of each name; repeats later in the list are ignored.
        if (event.functionName == "PreviewBullet" && !preview) preview = &event;
        if (event.functionName == "ThrowBullet" && !thrown) thrown = &event;
    }
    if (!preview || !thrown) return report.problem("the cast clip lacks PreviewBullet or ThrowBullet");
    // Equal times fail as well: with both at 0.2 s the preview would have no time before the
    // throw.
    if (!(preview->time < thrown->time)) report.problem("the cast clip throws before it previews");
    // An event past the clip's end would not be reached; one exactly at the end is accepted.
    if (thrown->time > cast->clip.length) report.problem("ThrowBullet lies past the end of the cast clip");
});

}  // namespace

float AnimationController::CastSpeed(float boundedFireRate) {
    const BoundariesData* bounds = ScriptableObjectManager::BoundariesData();
    if (!bounds) {
        // Falls back to the slowest cast speed, so the hand goes on casting without the bounds.
        engine::Log::error("AnimationController: the stat bounds are missing");
        return MinCastSpeed;
    }
    const auto& row = bounds->GetBoundariesByGateType(GateType::FireRate);
    // With bounds of 2 and 10, a rate of 2 gives 1 and a rate of 10 gives 15; a rate above 10
    // gives more than 15.
    return kelvaro::EHelper::Map(boundedFireRate, row.min, row.max, MinCastSpeed, MaxCastSpeed);
}

// Subscribes for the object's whole life rather than while enabled, so a hidden hand still records
// changes and onEnable can write them when it is shown. Each add needs its matching remove in
// onDestroy, or the signal would keep a handler to a destroyed object.
void AnimationController::awake() {
    PlayerSignals::OnChangedShootingActive.add(
        ActiveHandler::bind<&AnimationController::OnChangedShootingActive>(*this));
    PlayerSignals::OnChangedBulletArgs.add(ArgsHandler::bind<&AnimationController::OnChangedBulletArgs>(*this));
    PlayerSignals::OnChangedPlayerSpeed.add(SpeedHandler::bind<&AnimationController::OnChangedPlayerSpeed>(*this));
    PlayerSignals::OnUnlockedNewHand.add(HandHandler::bind<&AnimationController::OnUnlockedNewHand>(*this));
}

void AnimationController::onDestroy() {
    PlayerSignals::OnChangedShootingActive.remove(
        ActiveHandler::bind<&AnimationController::OnChangedShootingActive>(*this));
    PlayerSignals::OnChangedBulletArgs.remove(ArgsHandler::bind<&AnimationController::OnChangedBulletArgs>(*this));
    PlayerSignals::OnChangedPlayerSpeed.remove(SpeedHandler::bind<&AnimationController::OnChangedPlayerSpeed>(*this));
    PlayerSignals::OnUnlockedNewHand.remove(HandHandler::bind<&AnimationController::OnUnlockedNewHand>(*this));
}

void AnimationController::onEnable() {
    // Before any signal has come, these write the defaults: speed 0, shooting off and cast type 0.
    ApplyFireRate();
    ApplySpeed();
    ApplyShooting();
    ApplySpellCastType();
}

void AnimationController::OnChangedBulletArgs(const BulletArgs& args) {
    // A copy is kept because the rate is needed again at the next enable, long after the signal's
    // argument.
    _selectedBulletArgs = args;
    ApplyFireRate();
}

void AnimationController::OnChangedPlayerSpeed(float speed) {
    _currentSpeed = speed;
    ApplySpeed();
}

void AnimationController::OnChangedShootingActive(bool active) {
    _shootingActive = active;
    ApplyShooting();
}

void AnimationController::OnUnlockedNewHand(HandModel& hand) {
    // Taken from whichever hand was unlocked; there is no test that it is the hand this component
    // animates.
    _spellCastType = hand.activeWandIndexData.index;
    ApplySpellCastType();
}

void AnimationController::ApplyFireRate() {
    if (auto* animator = anim.get()) {
        // The raw rate goes through FireRateCalculation first, since CastSpeed expects a bounded
        // one.
        animator->setFloat(fireRateHash, CastSpeed(BulletArgs::FireRateCalculation(_selectedBulletArgs.fireRate)));
    }
}

void AnimationController::ApplySpeed() {
    if (auto* animator = anim.get()) animator->setFloat(movementSpeedHash, _currentSpeed);
}

void AnimationController::ApplyShooting() {
    // The parameter has the opposite sense: shooting active writes false.
    if (auto* animator = anim.get()) animator->setBool(disableHash, !_shootingActive);
}

void AnimationController::ApplySpellCastType() {
    // The index is a whole number, but the animator's parameter is a Float, so it is converted
    // here.
    if (auto* animator = anim.get()) animator->setFloat(spellCastTypeHash, static_cast<float>(_spellCastType));
}

}  // namespace hexring
