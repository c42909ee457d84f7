#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/foundation/data/content_validator.h"

namespace hexring {

struct BossConfigList;
struct ChestsRC;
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
struct PetProperties;
struct SpellUnlockOrderProperties;
struct UpgradeStepProperties;
struct WandProgressProperties;
struct WandStatsProperties;

// What a configuration record must hold so that its readers neither crash, index out of range,
// divide by zero nor lose a value: the lists they index are not empty, the steps they divide by
// are at least 1, the enumerations they switch on are named. Everything else is taken as sent;
// the place that uses a value copes with the rest. The same rules judge the shipped defaults and
// every remote document.
class RemoteConfigRules {
public:
    using Report = ContentValidator::Report;

    static void Check(const BossConfigList& record, Report& report);
    static void Check(const ChestsRC& record, Report& report);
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
    static void Check(const PetProperties& record, Report& report);
    static void Check(const SpellUnlockOrderProperties& record, Report& report);
    static void Check(const UpgradeStepProperties& record, Report& report);
    static void Check(const WandProgressProperties& record, Report& report);
    static void Check(const WandStatsProperties& record, Report& report);
    // Records whose readers cope with any value.
    template <class T>
    static void Check(const T&, Report&) {}

    template <class T>
    static std::vector<std::string> Problems(const T& record) {
        Report report;
        Check(record, report);
        return report.problems();
    }

    // The remote key of every asset in the configuration folder, each once.
    static std::set<std::string> FeatureKeys();
};

}  // namespace hexring
