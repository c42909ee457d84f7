/*
 * Keeps a modifier's named factors in a list and announces their product when a change moves it.
 * Setting, raising or removing a factor finds it by id, alters the list and ends in
 * announceChange, which compares the new product with the remembered one. GetValueOrAdd and
 * ResetEffect alter the list without announcing.
 */
#include "game/foundation/stats/float_effect.h"

#include <algorithm>
#include <string>

#include "engine/data/asset_types.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/data/content_validator.h"

namespace hexring {
namespace {

const engine::AssetType<FloatEffect> assetType("FloatEffect");

// Every caller asks for one of these three.
const ContentCheck modifiersCheck("FloatEffect", [](ContentValidator::Report& report) {
    const auto effects = engine::Engine::current().resources().loadAll<FloatEffect>(FloatEffect::Folder);
    for (const char* id : {"speed", "fire_rate", "power"}) {
        // Modifiers with other ids are not reported; the rule is only that each of these ids
        // occurs exactly once.
        const auto count = std::count_if(effects.begin(), effects.end(), [&](const FloatEffect* e) { return e->effectId == id; });
        if (count != 1) report.problem(std::string("the modifier \"") + id + "\" is there " + std::to_string(count) + " times, not once");
    }
});

}  // namespace

FloatEffect::Factors::iterator FloatEffect::find(const std::string& effectId) {
    return std::find_if(_currentEffects.begin(), _currentEffects.end(),
                        [&](const auto& factor) { return factor.first == effectId; });
}

FloatEffect::Factors::const_iterator FloatEffect::find(const std::string& effectId) const {
    return std::find_if(_currentEffects.begin(), _currentEffects.end(),
                        [&](const auto& factor) { return factor.first == effectId; });
}

float FloatEffect::GetResult() const {
    float product = 1.0f;
    // Factors of 2 and 1.5 give 3, and a factor of 0 makes the product 0 as long as the others are
    // finite.
    for (const auto& factor : _currentEffects) product *= factor.second;
    return product;
}

bool FloatEffect::HasEffect(const std::string& effectId) const { return find(effectId) != _currentEffects.end(); }

void FloatEffect::AddOrUpdateEffect(const std::string& effectId, float value) {
    engine::Log::info("FLOAT EFFECT: " + name() + "_" + effectId);
    if (auto it = find(effectId); it != _currentEffects.end()) it->second = value;
    else _currentEffects.emplace_back(effectId, value);
    announceChange();
}

void FloatEffect::RemoveEffect(const std::string& effectId) {
    auto it = find(effectId);
    if (it == _currentEffects.end()) return;
    _currentEffects.erase(it);
    announceChange();
}

void FloatEffect::SetEffect(const std::string& effectId, float value) {
    auto it = find(effectId);
    if (it == _currentEffects.end()) return;
    it->second = value;
    announceChange();
}

void FloatEffect::AddOrIncreaseEffect(const std::string& effectId, float value) {
    // The value is added to the factor, not to the product: with factors 2 and 3, raising the
    // first by 1 moves the product from 6 to 9.
    if (auto it = find(effectId); it != _currentEffects.end()) it->second += value;
    else _currentEffects.emplace_back(effectId, value);
    announceChange();
}

void FloatEffect::GetValueOrAdd(const std::string& effectId, float& result) {
    if (auto it = find(effectId); it != _currentEffects.end()) {
        result = it->second;
        return;
    }
    // The new factor counts at once, so a product of finite factors is 0 until this one is changed
    // or removed.
    _currentEffects.emplace_back(effectId, 0.0f);
    result = 0.0f;
}

void FloatEffect::ResetEffect() {
    _currentEffects.clear();
    // With 0 remembered, a first factor of 1 after a reset is announced, although an empty list
    // also has the product 1. A first factor of 0 is not.
    _lastSum = 0.0f;
}

void FloatEffect::announceChange() {
    const float result = GetResult();
    // The comparison is with the remembered product: adding a factor of 1 when 1.5 is remembered
    // and current leaves 1.5 and raises nothing.
    if (_lastSum - result == 0.0f) return;
    // A handler that changes a factor enters this method again while _lastSum still holds the old
    // product, so it needs its own condition for stopping.
    OnModify.raise(result);
    // Handlers may have changed the factors again.
    _lastSum = GetResult();
}

}  // namespace hexring
