/*
 * Turns gathered crystal shards into spell slots. Registering a shard adds it to AllElements at
 * once and starts its flight; landing raises _visualCollectedShardCount. StartLayer grants slots
 * by the first count, while the text, slider and slot visualiser follow the second, so the display
 * trails the shards in the air. LevelFor serves both, comparing shards times the multiplier with
 * the configured thresholds times _requiredShardScale, which is worked out when StartGameAction is
 * raised.
 */
#include "game/run/course/capacity_inter_layer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/fx/particle_manager.h"
#include "game/foundation/fx/sound_manager.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/run/game_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<CapacityInterLayer> componentType("CapacityInterLayer");

using Handler = engine::Delegate<void()>;

constexpr std::size_t flightPoints = 4;
// The farthest a shard may land to either side of the first flight point.
constexpr float sideScatter = 0.7f;

}  // namespace

void CapacityInterLayer::awake() {
    GameSignals::StartGameAction.add(Handler::bind<&CapacityInterLayer::CalculateRequiredShardScale>(*this));
}

void CapacityInterLayer::start() {
    InterLayerBase::start();
    if (!capacityVisualizer) capacityVisualizer = engine::Engine::current().world().findObjectOfType<CapacityVisualizerUI>();
}

void CapacityInterLayer::onDestroy() {
    GameSignals::StartGameAction.remove(Handler::bind<&CapacityInterLayer::CalculateRequiredShardScale>(*this));
}

// Hands out a copy. The empty list for a missing configuration makes LevelFor answer 0, so the
// gate then grants nothing.
std::vector<int> CapacityInterLayer::RequiredShards() const {
    const CapacityLayerRemoteConfig* asset = config.get();
    if (!asset) return {};
    return asset->RemoteProperties().requiredShards;
}

float CapacityInterLayer::CrystalShardMultiplier() {
    return engine::Engine::current().preferences().getFloat(PlayerPrefsKeys::CrystalShardMultiplierFloat,
                                                            PlayerPrefsKeys::CrystalShardMultiplierDefault);
}

// Thresholds grow with the shown level. Below level 2 the scale stays at 10; at level 3, a curve
// value of 1.2 at 2 gives 10 * 1.2 * 1.2 = 14.4.
void CapacityInterLayer::CalculateRequiredShardScale() {
    const int shown = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::VirtualLevelInt,
                                                                     PlayerPrefsKeys::VirtualLevelDefault);
    if (shown < 2) {
        _requiredShardScale = BaseShardScale;
        return;
    }
    const float factor = multiplierCurve.evaluate(static_cast<float>(shown - 1));
    _requiredShardScale = BaseShardScale * std::pow(factor, static_cast<float>(shown - 1));
}

// The last threshold the shards meet; a threshold met exactly counts.
int CapacityInterLayer::LevelFor(int shardCount) const {
    // With thresholds 0, 2 and 5, scale 10 and multiplier 1, the levels need 0, 20 and 50 shards:
    // 25 shards reach level 1 and 50 reach level 2. The thresholds must be in ascending order
    // because the search stops at the first one missed. Level 0 also stands for a first threshold
    // not yet met.
    const std::vector<int> required = RequiredShards();
    const float gathered = CrystalShardMultiplier() * static_cast<float>(shardCount);
    int level = 0;
    for (std::size_t i = 0; i < required.size(); ++i) {
        if (_requiredShardScale * static_cast<float>(required[i]) > gathered) break;
        level = static_cast<int>(i);
    }
    return level;
}

int CapacityInterLayer::Level() const { return LevelFor(static_cast<int>(AllElements.size())); }
int CapacityInterLayer::VisualLevel() const { return LevelFor(_visualCollectedShardCount); }

void CapacityInterLayer::RegisterElement(ICollectable& element, std::function<void()> onComplete) {
    // Counted before the flight begins, so a shard still in the air when the player enters the
    // gate adds to the slots granted.
    AllElements.emplace_back(element);
    engine::GameObject& item = element.Transform().gameObject();

    std::vector<engine::Vector3> points;
    for (const auto& ref : elementRefs) {
        // Empty references are skipped and later points move up, so four entries with one unset
        // count as three and fail the check below.
        if (const engine::GameObject* point = ref.get()) points.push_back(point->transform().position());
    }
    if (points.size() < flightPoints) {
        engine::Log::error("The spell-slot layer " + gameObject().name() + " needs four flight points; the shard lands at once");
        Landed(&item, onComplete);
        return;
    }

    const engine::Vector3 from = item.transform().position();
    auto& engine = engine::Engine::current();
    // Only x moves on the hop to the landing point: it scatters around the first flight point,
    // while height and depth stay the shard's own.
    const engine::Vector3 landing{points[0].x + engine.random().range(-sideScatter, sideScatter), from.y, from.z};
    // The time grows with the distance left: 10 units at a frame time of 0.02 take 0.8 seconds. A
    // shard already beyond the first point would give a negative time, so it gets 0.
    const float approach = std::max(0.0f, (points[0].z - from.z) * 4.0f * engine.clock().deltaTime());

    // The layer and the shard may be destroyed during the flight; both are looked up again at its
    // end, and without the layer neither the count nor the caller's callback runs.
    const engine::Ref<CapacityInterLayer> self(*this);
    const engine::Ref<engine::GameObject> flying(item);
    engine::Tweens::sequence()
        .append(engine::Tweens::jump(item, landing, 1.0f, 1, 0.3f).setEase(engine::Ease::Linear))
        .append(engine::Tweens::moveZ(item, points[0].z, approach).setEase(engine::Ease::Linear))
        .append(engine::Tweens::move(item, points[1], 0.1f).setEase(engine::Ease::Linear))
        .append(engine::Tweens::move(item, points[2], 0.3f).setEase(engine::Ease::Linear))
        .append(engine::Tweens::move(item, points[3], 0.1f).setEase(engine::Ease::Linear))
        .join(engine::Tweens::scale(item, 0.1f, 0.1f).setEase(engine::Ease::Linear))
        .setEase(engine::Ease::Linear)
        .setTarget(item)
        .setOwner(gameObject())
        .onComplete([self, flying, onComplete] {
            if (CapacityInterLayer* layer = self.get()) layer->Landed(flying.get(), onComplete);
        });
}

// Ends a flight, or stands in for one when flight points are lacking. The count rises before
// AdjustVisuals because the display is computed from it. A shard that has been destroyed meanwhile
// still counts.
void CapacityInterLayer::Landed(engine::GameObject* element, const std::function<void()>& onComplete) {
    if (element) element->setActive(false);
    if (onComplete) onComplete();
    ++_visualCollectedShardCount;
    AdjustVisuals();
}

// Shards stay in the gate: a request to take some back gets an emptied list and false.
bool CapacityInterLayer::TryUnregisterFirstElement(std::vector<ICollectable*>& elements, int) {
    elements.clear();
    return false;
}

void CapacityInterLayer::AdjustVisuals() {
    const int level = VisualLevel();
    if (engine::Text* text = txtReward.get()) text->setText(std::string("+").append(std::to_string(level)).append("\nSpell Slot"));
    const std::vector<int> required = RequiredShards();
    // The last level has no next threshold to fill towards. The size is cast to a signed type
    // first, so an empty list gives -1 and returns here instead of wrapping round and reading past
    // the end.
    if (level >= static_cast<int>(required.size()) - 1) return;
    const auto at = static_cast<std::size_t>(level);
    // The share of the way from this threshold to the next. With thresholds 0, 2 and 5, scale 10
    // and multiplier 1, 30 shards stand at level 1 and fill (30 - 20) / (10 * 3), a third of the
    // bar.
    const float fill = (CrystalShardMultiplier() * static_cast<float>(_visualCollectedShardCount) -
                        _requiredShardScale * static_cast<float>(required[at])) /
                       (_requiredShardScale * static_cast<float>(required[at + 1] - required[at]));
    if (!std::isfinite(fill)) return;  // two equal thresholds: no bar between them
    if (CapacityVisualizerUI* visualizer = capacityVisualizer.get()) visualizer->SetFillAmountNextSlot(fill, level);
    if (engine::Slider* slider = progressSlider.get()) {
        const engine::Ref<engine::Slider> bar(*slider);
        engine::Tweens::to<float>([bar] { return bar ? bar->value() : 0.0f; },
                                  [bar](float v) {
                                      if (bar) bar->setValue(v);
                                  },
                                  fill, 0.15f)
            .setTarget(slider->gameObject());
    }
}

void CapacityInterLayer::StartLayer() {
    InterLayerBase::StartLayer();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SoundType::InteractCapacityGate, 0, true);
    if (GameManager* manager = GameManager::Instance()) manager->UnregisterInterLayer(*this);
    if (engine::GameObject* gate = gradientObject.get()) {
        gate->setActive(false);
        if (ParticleManager* particles = ParticleManager::Instance()) {
            particles->PlayParticle("Upgrade", gate->transform().position() + engine::Vector3{0.0f, 1.0f, 0.0f});
        }
    }
    // Taken once from the registered shards, so the slots added and the number reported agree.
    const int level = Level();
    if (SpellDataSo* spells = ScriptableObjectManager::SpellData()) {
        // Each call asks for one more slot, so level 2 makes two calls and level 0 none.
        for (int i = 0; i < level; ++i) spells->TryAddSpellCapacity(false);
    } else if (level > 0) {
        engine::Log::error("No spell loadout to add " + std::to_string(level) + " spell slots to");
    }
    // Raised for level 0 and without a loadout too; the number is the level reached, whatever the
    // TryAddSpellCapacity calls returned.
    OsprelSignals::OsprelEvent.raise("spell_slot_gate", {CustomParams("gate_id", 1), CustomParams("spell_capacity_added", level)});
}

}  // namespace hexring
