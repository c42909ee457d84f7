/*
 * Runs a gate whose shots raise the level at which its spell cards are granted. Init checks the
 * cards and sets the starting value, shots add to it, and each frame Decay takes back progress
 * that has not yet completed a level. Passing the gate walks each card up its chain of next levels
 * and hands the result to the loadout. Until Init succeeds, _initialised holds back shots, leak
 * and rewards alike.
 */
#include "game/run/course/gates/interactable_gate_spell.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tweens.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/fx/particle_manager.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/run/course/gates/gate_parts.h"
#include "game/run/course/gates/gate_steps.h"
#include "game/run/level_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<InteractableGateSpell> componentType("InteractableGateSpell");

constexpr float FlashSeconds = 0.35f;
// An even number of yoyo loops ends on the colour the flash began with, white.
constexpr int FlashLoops = 4;
// Progress below this counts as none, so the leak stops.
constexpr float LeakEpsilon = 0.01f;

}  // namespace

std::vector<RequiredHitRewardPair> InteractableGateSpell::RequiredHitRewardPairs() const {
    return gate_parts::PropertiesOf(config).requiredHitRewardPairs;
}

float InteractableGateSpell::DecreaseValueSpeed() const { return gate_parts::PropertiesOf(config).decreaseSpeed; }

int InteractableGateSpell::IncreaseLimit() const {
    return engine::Engine::current().preferences().getInt(PlayerPrefsKeys::SpellGateIncreaseLimitInt,
                                                          gate_parts::PropertiesOf(config).defaultMaxLevel);
}

bool InteractableGateSpell::IsMaxed() const {
    const auto steps = static_cast<int>(RequiredHitRewardPairs().size());
    const int level = Level();
    // Two limits apply, the end of the table and the climb from initLevel: starting at 2 with an
    // allowance of 3, the gate is maxed at level 5 unless the table ends sooner. An empty table
    // counts as maxed.
    return level >= steps - 1 || level - initLevel >= IncreaseLimit();
}

std::vector<SpellAffectorDataBaseSo*> InteractableGateSpell::Cards() const {
    std::vector<SpellAffectorDataBaseSo*> cards;
    for (const auto& ref : affectors) {
        if (SpellAffectorDataBaseSo* card = ref.get()) cards.push_back(card);
    }
    return cards;
}

// Changes the data without redrawing labels, bar or orbs; Init draws those, so an override has to
// arrive before it.
void InteractableGateSpell::AdjustRemoteObject(const InteractableGateSpellRemoteData& args) {
    if (engine::GameObject* lock = closedGate.get()) lock->setActive(args.isLocked);
    else if (args.isLocked) engine::Log::error("Spell gate " + std::to_string(id) + " has no lock to show");
    value = args.value;
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    if (!spells) {
        engine::Log::error("Spell gate " + std::to_string(id) + ": no loadout to find the override's cards in; it keeps its own");
        return;
    }
    // The gate's own cards are dropped only now that a loadout is there to look up the new ones.
    affectors.clear();
    for (int cardId : args.spellAffectorIds) {
        SpellAffectorDataBaseSo* card = nullptr;
        // Init refuses the whole gate over a single card that is not for the inventory, so such a
        // card is skipped here and the rest stay usable.
        if (!spells->TryGetSpellAffectorById(cardId, card) || !card || !card->addInventory) {
            engine::Log::warning("Spell gate " + std::to_string(id) + ": card " + std::to_string(cardId) +
                                 " is no inventory card; it is left out");
            continue;
        }
        // The card id also serves as the index into the loadout's list, which supplies the asset
        // reference that affectors stores.
        affectors.push_back(spells->allSpellAffectors[static_cast<std::size_t>(cardId)]);
    }
}

void InteractableGateSpell::Init() {
    for (const auto& ref : affectors) {
        const SpellAffectorDataBaseSo* card = ref.get();
        if (!card || !card->addInventory) {
            engine::Log::error(InventoryError);
            // Leaves _initialised false: the gate can still be passed, but it grants nothing and
            // raises no analytics event.
            return;
        }
    }
    // Starting from initLevel keeps the gate from flashing for a level it was given.
    oldLevel = initLevel;
    if (config) increaseDuration = gate_parts::PropertiesOf(config).increaseDuration;
    value += gate_steps::HitsOf(RequiredHitRewardPairs(), initLevel);
    value = std::fabs(value);
    _initialised = true;
    AdjustProgress();
    AdjustText();
    AdjustOrbs();
}

void InteractableGateSpell::IncreaseValue(float power) {
    // The base still answers true for a shot dropped here, since it looks at isDeactive alone.
    if (!_initialised || IsMaxed()) return;
    Punch();
    value += power;
    AdjustProgress();
    AdjustText();
    const int level = Level();
    // One strong shot may climb several levels, yet it gives a single burst and flash.
    if (level <= oldLevel) return;
    if (ParticleManager* particles = ParticleManager::Instance()) {
        particles->PlayParticle("spell-gate", transform().position() - engine::Vector3{0.0f, 0.0f, 0.2f});
    }
    oldLevel = level;
    FlashLevel();
}

void InteractableGateSpell::FlashLevel() {
    engine::Text* label = txtLevel.get();
    if (!label) return;
    const engine::TweenId id(*label);
    // A flash still running is stopped and the label reset to white, so two tweens never fight
    // over the colour and the new one does not start half green.
    engine::Tweens::kill(id);
    label->setColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    const engine::Ref<engine::Text> text(*label);
    engine::Tweens::to<engine::Color>([text] { return text ? text->color() : engine::Color::white(); },
                                      [text](engine::Color c) {
                                          if (text) text->setColor(c);
                                      },
                                      engine::Color{0.0f, 1.0f, 0.0f, 1.0f}, FlashSeconds)
        .setLoops(FlashLoops, engine::LoopType::Yoyo)
        .setId(id)
        .setTarget(label->gameObject());
}

void InteractableGateSpell::update() {
    if (_initialised) Decay();
}

void InteractableGateSpell::Decay() {
    const std::vector<RequiredHitRewardPair> steps = RequiredHitRewardPairs();
    const int level = Level();
    // The last level has no next entry to make progress towards, and level + 1 would index past
    // the table.
    if (steps.empty() || level >= static_cast<int>(steps.size()) - 1) return;
    const auto need = static_cast<float>(steps[static_cast<std::size_t>(level + 1)].requiredHit);
    const float left = gate_steps::Remainder(steps, value);
    // Summing level + 1 entries gives the total at which the current level was reached. With
    // entries 0, 10, 20 and a value of 15, the floor is 10, so the leak can take the 5 but not
    // level 1.
    const float floor = gate_steps::HitsOf(steps, level + 1);
    // Returning here also spares a settled gate from redrawing its labels and bar every frame.
    if ((value < 0.0f ? need - left : left) <= LeakEpsilon) return;
    const float dt = engine::Engine::current().clock().deltaTime();
    // The speed is per second: at speed 2 and a frame of 0.5 seconds, 15 becomes 14. A long frame
    // is stopped by the floor.
    value = std::max(value - dt * DecreaseValueSpeed(), floor);
    AdjustText();
    AdjustProgress();
}

void InteractableGateSpell::AdjustText() {
    const int level = Level();
    const int s = value >= 0.0f ? 1 : -1;
    // Levels count from 0 but are shown from 1, so level 0 reads "Lv.1" with 1 and 2 as the
    // current and next labels.
    gate_parts::SetText(txtLevel, "Lv." + std::to_string(level + 1));
    gate_parts::SetText(txtCurrentLevel, std::to_string(s * level + 1));
    gate_parts::SetText(txtNextLevel, std::to_string(s * level + 2));
}

// Spawns one orb per card and takes none back, so a second call would add another set over the
// first.
void InteractableGateSpell::AdjustOrbs() {
    const std::vector<SpellAffectorDataBaseSo*> cards = Cards();
    std::string names;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) names += " + ";
        names += cards[i]->affectorName;
    }
    gate_parts::SetText(txtAffectorsName, names);
    engine::GameObject* anchor = orbRef.get();
    // The names are already set, so a gate without an anchor lacks just its orbs.
    if (!anchor) return;
    auto& pool = engine::Engine::current().pool();
    const std::size_t n = cards.size();
    for (std::size_t i = 0; i < n; ++i) {
        engine::Vector3 at = anchor->transform().position();
        // A single card stays on the anchor; the check also avoids dividing by n - 1 = 0.
        if (n > 1) {
            // Spreads the orbs evenly along a diagonal: three cards get shifts of -0.3, 0 and 0.3
            // on both x and y.
            const float shift = engine::Mathf::lerp(-OrbSpread, OrbSpread, static_cast<float>(i) / static_cast<float>(n - 1));
            at.x += shift;
            at.y += shift;
        }
        engine::GameObject* orb = pool.spawn(cards[i]->GetAffectorPrefab(), at, anchor->transform().rotation(), anchor);
        // An orb from the pool may carry another scale from earlier use.
        if (orb) orb->transform().setLocalScale(engine::Vector3::one());
    }
}

void InteractableGateSpell::GiveRewards() {
    if (!_initialised) return;
    const int level = Level();
    // The table's reward is the number of level-ups to apply to every card, not an amount.
    const int steps = gate_steps::RewardAt(RequiredHitRewardPairs(), level);
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    std::string granted;
    for (SpellAffectorDataBaseSo* card : Cards()) {
        SpellAffectorDataBaseSo* reached = card;
        for (int k = 0; k < steps; ++k) {
            SpellAffectorDataBaseSo* next = reached->GetNextLevelAffector();
            // A card whose chain ends early is granted at its top level: a reward of 3 on a card
            // with one higher level moves it up once.
            if (!next) break;
            reached = next;
        }
        if (spells) spells->TryAddOrLevelUpSpellAffector(reached, false);
        // The event lists the card the gate showed, not the higher level it was granted at.
        granted += card->affectorName + "\n";
    }
    if (!spells) engine::Log::error("Spell gate " + std::to_string(id) + " was passed with no loadout to grant its cards to");
    // Goes out even without a loadout. gate_level is the level counted from 0, one below the
    // number on the label.
    OsprelSignals::OsprelEvent.raise(EventName, {CustomParams("gate_spells", granted), CustomParams("gate_level", level),
                                                 CustomParams("game_level", LevelManager::AnalyticsLevel()),
                                                 CustomParams("gate_id", id)});
}

}  // namespace hexring
