#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/auto_save_s.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/config/assets/upgrade_formula_remote_config.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/spells/spell_data_so.h"
#include "tests/support/temporary_folder.h"

namespace {

// An engine over the shipped content, saving into a data folder of its own.
class ShippedGame {
public:
    explicit ShippedGame(const char* name) : _folder(std::string("hexring-bench-") + name) {
        engine::Log::setStderrLevel(engine::LogLevel::Exception);
        _engine.setPersistentDataPath(_folder / "data");
        _engine.resources().setRoot(HEXRING_CONTENT_DIR);
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
    }
    ~ShippedGame() { _engine.resources().unloadAll(); }

    engine::Engine& engine() { return _engine; }

private:
    testing_support::TemporaryFolder _folder;  // outlives the engine, which may still write
    engine::Engine _engine;
};

// Every read of the orders with the run's additions joins and derives all four: what the ring,
// the boss and the HUD pay each time they look.
void BM_DeriveFourOrders(benchmark::State& state) {
    ShippedGame game("derive");
    hexring::SpellDataSo* data = hexring::ScriptableObjectManager::SpellData();
    if (!data) return state.SkipWithError("no loadout");
    // Full orders of every kind, a level above the saved one so each read re-levels them.
    const std::vector<std::vector<int>> slots{{2, 7, 21}, {11, 29, 0}, {16, 33, 25}, {1, 0, 0}};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto order = std::make_shared<hexring::SpellOrder>();
        for (int id : slots[i]) {
            hexring::SpellAffectorDataBaseSo* card = nullptr;
            data->TryGetSpellAffectorById(id, card);
            order->affectors->emplace_back(card);
        }
        data->savedSpellOrders[i] = order;
    }
    data->GetSpellSave(data->savedSpellOrders[0]->affectors->front().get()).isEvolved = true;
    for (auto _ : state) {
        auto& orders = data->GetSpellOrders(true);
        benchmark::DoNotOptimize(orders.front()->power());
    }
    state.counters["power_of_order_0"] = data->savedSpellOrders[0]->power();
}
BENCHMARK(BM_DeriveFourOrders)->Iterations(100'000)->Unit(benchmark::kMicrosecond);

// The price and value of one level: the value sums every row up to it.
void BM_EvaluateUpgradeAtLevel1000(benchmark::State& state) {
    ShippedGame game("formula");
    const bool looped = state.range(0) != 0;
    auto* formula = game.engine().resources().load<hexring::UpgradeFormulaRemoteConfig>(
        looped ? "RemoteConfigs/UpgradeFormulaWandProgress" : "RemoteConfigs/UpgradeFormulaPower");
    if (!formula) return state.SkipWithError("no formula");
    for (auto _ : state) benchmark::DoNotOptimize(formula->Evaluate(1'000));
    const auto at = formula->Evaluate(1'000);
    state.counters["price"] = static_cast<double>(at.price);
    state.counters["value"] = at.value;
}
BENCHMARK(BM_EvaluateUpgradeAtLevel1000)->Arg(0)->Arg(1)->ArgName("looped")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
