#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/foundation/data/content_validator.h"

namespace hexring {

struct AdvertisementProperties;
struct BossConfigList;
struct CapacityLayerProperties;
struct ChestsRC;
struct ClaimFactorOfferProperties;
struct CrystalEvolveOfferProperties;
struct DoubleHandProperties;
struct FrenzyModeProperties;
struct GateSpellProperties;
struct GateStatProperties;
struct GloveOfferProperties;
struct IAPProductProperties;
struct LevelEndClaimProperties;
struct LevelEndProperties;
struct LevelOrderProperties;
struct MeteorLikeSpellProperties;
struct NoAdsProperties;
struct PetProperties;
struct RatePopupProperties;
struct ScrollCapacityOfferProperties;
struct SpellGateOfferProperties;
struct SpellUnlockOrderProperties;
struct SpellUpgradeProperties;
struct StatGateOfferProperties;
struct UnlockSpellOfferProperties;
struct UpgradeStepProperties;
struct WandProgressProperties;
struct WandStatsProperties;

// What a configuration record must hold for its readers to work: the lists they index are not
// empty, indexes and enumerations are in range, chest ids name a chest of the resolved chest
// configuration. The same rules judge the shipped defaults and every remote document.
class RemoteConfigRules {
public:
    using Report = ContentValidator::Report;

    // Levels the level catalogue is known to hold; level orders index below it.
    static constexpr int KnownLevelCount = 5;

    static void Check(const AdvertisementProperties& record, Report& report);
    static void Check(const BossConfigList& record, Report& report);
    static void Check(const CapacityLayerProperties& record, Report& report);
    static void Check(const ChestsRC& record, Report& report);
    static void Check(const ClaimFactorOfferProperties& record, Report& report);
    static void Check(const CrystalEvolveOfferProperties& record, Report& report);
    static void Check(const DoubleHandProperties& record, Report& report);
    static void Check(const FrenzyModeProperties& record, Report& report);
    static void Check(const GateSpellProperties& record, Report& report);
    static void Check(const GateStatProperties& record, Report& report);
    static void Check(const GloveOfferProperties& record, Report& report);
    static void Check(const IAPProductProperties& record, Report& report);
    static void Check(const LevelEndClaimProperties& record, Report& report);
    static void Check(const LevelEndProperties& record, Report& report);
    static void Check(const LevelOrderProperties& record, Report& report);
    static void Check(const MeteorLikeSpellProperties& record, Report& report);
    static void Check(const NoAdsProperties& record, Report& report);
    static void Check(const PetProperties& record, Report& report);
    static void Check(const RatePopupProperties& record, Report& report);
    static void Check(const ScrollCapacityOfferProperties& record, Report& report);
    static void Check(const SpellGateOfferProperties& record, Report& report);
    static void Check(const SpellUnlockOrderProperties& record, Report& report);
    static void Check(const SpellUpgradeProperties& record, Report& report);
    static void Check(const StatGateOfferProperties& record, Report& report);
    static void Check(const UnlockSpellOfferProperties& record, Report& report);
    static void Check(const UpgradeStepProperties& record, Report& report);
    static void Check(const WandProgressProperties& record, Report& report);
    static void Check(const WandStatsProperties& record, Report& report);
    // Records whose readers need nothing of them.
    template <class T>
    static void Check(const T&, Report&) {}

    template <class T>
    static std::vector<std::string> Problems(const T& record) {
        Report report;
        Check(record, report);
        return report.problems();
    }

    // The chest ids of the resolved chest configuration.
    static std::set<std::string> ResolvedChestIds();
    // The remote key of every asset in the configuration folder, each once.
    static std::set<std::string> FeatureKeys();
    // Chest ids of the resolved boss order and level-end field that no resolved chest carries.
    static void CheckResolvedReferences(Report& report);
};

}  // namespace hexring
