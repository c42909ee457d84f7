#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/data/asset.h"
#include "engine/signals/event_slot.h"

namespace hexring {

// A modifier: named factors whose product is its value ("speed", "fire_rate", "power"). A change
// that moves the product announces it through OnModify.
class FloatEffect : public engine::AssetOf<FloatEffect> {
public:
    // Where the game's modifiers are kept.
    static constexpr const char* Folder = "Data/FloatEffects";

    std::string effectId;
    // Raised with the new product; its handlers run before the product is remembered.
    engine::EventSlot<float> OnModify;

    static constexpr auto fields() { return std::make_tuple(engine::field("effectId", &FloatEffect::effectId)); }

    // The product of the factors, in the order they were added; 1 with none.
    float GetResult() const;
    int GetEffectCount() const { return static_cast<int>(_currentEffects.size()); }
    bool HasEffect(const std::string& effectId) const;

    // Sets the factor, adding it when absent.
    void AddOrUpdateEffect(const std::string& effectId, float value);
    // Nothing when the factor is absent.
    void RemoveEffect(const std::string& effectId);
    // Nothing when the factor is absent.
    void SetEffect(const std::string& effectId, float value);
    // Adds `value` to the factor, or adds the factor with `value`.
    void AddOrIncreaseEffect(const std::string& effectId, float value);
    // The factor, added as 0 when absent; announces nothing.
    void GetValueOrAdd(const std::string& effectId, float& result);
    // No factors, and the remembered product back to 0; announces nothing.
    void ResetEffect();

private:
    using Factors = std::vector<std::pair<std::string, float>>;

    Factors::iterator find(const std::string& effectId);
    Factors::const_iterator find(const std::string& effectId) const;
    void announceChange();

    Factors _currentEffects;
    float _lastSum = 0.0f;
};

}  // namespace hexring
