/*
 * Runs a gate that raises or lowers one bullet stat. Shots push the value up from its start, the
 * value's magnitude picks the reward from the table, and its sign decides the colour, the label's
 * sign and whether the reward is added or taken away. The result leaves through
 * PlayerSignals::AddBulletArgs.
 */
#include "game/run/course/gates/interactable_gate_stat.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/enum_names.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/course/gates/gate_parts.h"
#include "game/run/course/gates/gate_steps.h"

namespace hexring {
namespace {

const engine::ComponentType<InteractableGateStat> componentType("InteractableGateStat");

}  // namespace

std::vector<RequiredHitRewardPair> InteractableGateStat::RequiredHitRewardPairs() const {
    return gate_parts::PropertiesOf(config).requiredHitRewardPairs;
}

int InteractableGateStat::IncreaseLimit() const {
    return engine::Engine::current().preferences().getInt(PlayerPrefsKeys::StatGateIncreaseLimitInt,
                                                          gate_parts::PropertiesOf(config).defaultMaxHit);
}

bool InteractableGateStat::IsMaxed() const {
    const auto steps = static_cast<int>(RequiredHitRewardPairs().size());
    // Climbing out of the negative does not use up the allowance: with a limit of 50, a start of
    // -20 is maxed at 50 and a start of 10 at 60, unless the table ends first.
    return Level() >= steps - 1 || value - std::max(_initValue, 0.0f) >= static_cast<float>(IncreaseLimit());
}

// Carries no sign from the value: -15 reads the same entry as 15, and callers apply the sign.
float InteractableGateStat::Reward() const {
    return static_cast<float>(gate_steps::RewardAt(RequiredHitRewardPairs(), Level()));
}

float InteractableGateStat::MaxValue() const {
    const std::vector<RequiredHitRewardPair> steps = RequiredHitRewardPairs();
    const float capped = std::fabs(_initValue) + static_cast<float>(IncreaseLimit());
    return steps.empty() ? capped : std::min(capped, static_cast<float>(steps.back().requiredHit));
}

void InteractableGateStat::AdjustRemoteObject(const InteractableGateStatRemoteData& args) {
    value = args.value;
    // Init looks up the label by this type, so an undefined one must not replace the current stat.
    if (IsDefined(args.gateType)) {
        gateType = args.gateType;
    } else {
        engine::Log::error("Stat gate " + std::to_string(id) + ": the override's gateType " + EnumText(args.gateType) +
                           " is no stat; it stays " + EnumText(gateType));
    }
    if (engine::GameObject* lock = closedGate.get()) lock->setActive(args.isLocked);
    else if (args.isLocked) engine::Log::error("Stat gate " + std::to_string(id) + " has no lock to show");
}

void InteractableGateStat::Init() {
    const std::string name(ConstValues::GateTypeNamePair().at(gateType));
    for (const auto& label : txtNames) gate_parts::SetText(label, name);
    // IsMaxed and MaxValue measure from this start, so an override has to set value before Init
    // runs.
    _initValue = value;
    AdjustText();
    AdjustMaterial();
    AdjustProgress();
}

void InteractableGateStat::IncreaseValue(float power) {
    // A maxed gate ignores further power, but the shot that reaches the limit counts in full and
    // may overshoot it.
    if (IsMaxed()) return;
    Punch();
    value += power;
    // A shot that lands exactly on 0 turns the gate green.
    if (value == 0.0f) value = 1.0f;
    AdjustText();
    AdjustMaterial();
    AdjustProgress();
}

void InteractableGateStat::AdjustMaterial() {
    gate_parts::SetShown(greenGate, value > 0.0f);
    // Exactly 0 counts as red, matching the minus sign in the text and the subtraction in
    // GiveRewards.
    gate_parts::SetShown(redGate, value <= 0.0f);
}

void InteractableGateStat::AdjustText() {
    const std::string sign = value > 0.0f ? "+" : "-";
    gate_parts::SetText(txtReward, sign + gate_steps::Number(std::fabs(Reward())));
    // Caps the number shown, not the value, so an overshoot stays hidden. Floor rounds downwards
    // before the sign is dropped: 12.7 shows as +12, -12.3 as -13.
    gate_parts::SetText(txtValue, sign + gate_steps::Number(std::min(MaxValue(), std::fabs(std::floor(value)))));
    const int s = value >= 0.0f ? 1 : -1;
    gate_parts::SetText(txtCurrentLevel, std::to_string(s * Level()));
    // On a red gate the numbers climb towards 0: level 1 reads -1 with 0 next, while on a green
    // one it reads 1 with 2 next.
    gate_parts::SetText(txtNextLevel, std::to_string(s * Level() + 1));
}

void InteractableGateStat::GiveRewards() {
    PlayerSignals::AddBulletArgs.raise(gateType, value > 0.0f ? Reward() : -Reward());
}

}  // namespace hexring
