#pragma once

#include <map>

#include <string>
#include <string_view>

#include "engine/math/vector2.h"

#include "game/foundation/stats/gate_type.h"

namespace hexring {

// The game's tuning constants, resource paths, stat display names and rewarded-ad ids.
class ConstValues {
public:
    // Drag delta x in screen pixels times this is the player's lateral move.
    static constexpr float HorizontalSensitivity = 0.01f;
    // Seconds to smooth the player's lateral position.
    static constexpr float HorizontalSmoothTime = 0.1f;
    // Units per second.
    static constexpr float ProjectileSpeed = 25.0f;
    static constexpr float RunStateSpeed = 3.5f;
    static constexpr float FinishStateSpeed = 2.5f;
    // Spell orders on the ring, and the most cards one order holds.
    static constexpr int SpellOrderCount = 4;
    static constexpr int MaxSpellOrderCapacity = 3;
    // Lateral limits of the player's x: (min, max).
    static constexpr engine::Vector2 HorizontalMinMax{-3.5f, 3.5f};

    // Stat names shown on gates and offers; a stat that is not there throws on `at`.
    static const std::map<GateType, std::string_view>& GateTypeNamePair();

    static constexpr const char* IconDataPath = "Data/IconData";
    static constexpr const char* SpellDataPath = "Data/SpellData";
    static constexpr const char* BoundariesDataPath = "Data/BoundariesData";
    static constexpr const char* FactoryPrefabsPath = "Factory/FactoryPrefabs";
    static constexpr const char* NewObjectEffectMaterialPath = "Materials/NewObjectEffect";
    static constexpr const char* NotificationCanvasPath = "Factory/NotificationCanvas";
    static constexpr const char* LoadingCanvasPath = "Factory/LoadingCanvas";
    static constexpr const char* RatePopupCanvasPath = "Factory/RatePopupCanvas";
    static constexpr const char* ChestCanvasPath = "Factory/ChestCanvas";
    // The folder holding every remote-configuration asset.
    static constexpr const char* RemoteConfigsPath = "RemoteConfigs";

    // Offer and rewarded-ad id of the double-hand offer.
    static constexpr const char* DoubleHandRewardedID = "double_hand";
    // Offer and skip-ads id of the frenzy offer; also names the frenzy fire-rate factor and particle.
    static constexpr const char* FrenzyModeRewardedID = "frenzy_mode";

    // Offer ids and rewarded-ad names of the indexed offers; the index in plain decimal.
    static std::string GloveRewardedID(int index);
    static std::string PetRewardedID(int index);
    static std::string CrystalRewardedID(int index);
    static std::string ScrollCapacityRewardedID(int index);
    static std::string SpellGateRewardedID(int index);
    static std::string StatGateRewardedID(int index);
};

}  // namespace hexring
