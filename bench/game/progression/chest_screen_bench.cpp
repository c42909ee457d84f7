#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/auto_save_s.h"
#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "game/menus/counters/currency_ui.h"
#include "game/menus/counters/money_currency_ui.h"
#include "game/progression/chests/chest_ui.h"
#include "game/progression/wallets/economy_manager.h"
#include "bench/game/coin_flight.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCards = 10;

// The shipped menu with its coin wallet under the shipped chest screen, whose chest of ten prizes
// is opened again whenever its cards are all out; a coin request every frame keeps the coin
// counter flying the most icons it flies at once.
class ChestScreen {
public:
    ChestScreen() {
        engine::Log::setStderrLevel(engine::LogLevel::Exception);
        engine::Log::clear();
        _engine.resources().setRoot(HEXRING_CONTENT_DIR);
        _engine.setPersistentDataPath(_folder.path());
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
        const auto* scene = _engine.resources().load<engine::Template>("Scenes/Game");
        engine::Json game = {{"name", "Game"}, {"children", engine::Json::array()}};
        for (const auto& root : scene->document()["roots"]) {
            if (root["name"] != "Game") continue;
            for (const auto& child : root["children"]) {
                const auto& name = child["name"];
                if (name == "Menu" || name == "InputCanvas" || name == "Popups") game["children"].push_back(child);
            }
        }
        // The menu reaches the game manager (which waits on the input surface), the coin counter the wallet.
        game["children"].push_back(
            {{"name", "Managers"}, {"components", {{{"type", "EconomyManager"}}, {{"type", "GameManager"}}}}});
        engine::ObjectDocument::instantiate(game);
        _wallet = engine::Ref<hexring::EconomyManager>(hexring::EconomyManager::Instance());
        if (auto* coins = _engine.world().findObjectOfType<hexring::MoneyCurrencyUI>()) _coins = *coins;
        auto* coin = _engine.resources().load<hexring::ChestRewardBaseSo>("Data/ChestRewards/Coin");
        for (int i = 0; i < kCards; ++i) _prizes.emplace_back(coin, 100 + i);
        _engine.step(kFrame);
    }

    std::string problem() const {
        if (!_wallet || !_coins || _prizes.empty() || !_prizes.front().reward) return "the shipped menu or coin prize is missing";
        for (const auto& entry : engine::Log::entries()) {
            if (entry.level >= engine::LogLevel::Error) return "logged: " + entry.text;
        }
        return {};
    }

    // A fresh screen, opened, stepped until its ten cards start flying out.
    bool reopen() {
        if (auto* screen = hexring::ChestUI::Instance()) {
            _engine.destroy(screen->gameObject().root());
            _engine.step(kFrame);
        }
        hexring::ChestUI::Init(_prizes, hexring::ChestType::GOLD, "bench_chest");
        hexring::ChestUI* screen = hexring::ChestUI::Instance();
        if (!screen) return false;
        screen->OnTapToOpenClick();
        for (int i = 0; i < 120 && screen->RewardCards().size() < kCards; ++i) step();
        step();
        _outFrames = 0;
        return screen->RewardCards().size() == kCards;
    }

    // The last card lands 0.5 s after it starts, 4.5 s (eased) after the first.
    bool cardsOut() const { return _outFrames >= 5.2 / kFrame; }

    void step() {
        bench_support::RequestCoinFlight({540.0f, 1400.0f}, _wallet);
        _engine.step(kFrame);
        ++_outFrames;
    }

    int inFlight() const { return _coins ? _coins->_moneyEffectCount : 0; }

private:
    testing_support::TemporaryFolder _folder{"hexring-chest-bench"};
    engine::Engine _engine;
    engine::Ref<hexring::EconomyManager> _wallet;
    engine::Ref<hexring::CurrencyUI> _coins;
    std::vector<hexring::ChestRewardResult> _prizes;
    long _outFrames = 0;
};

// One frame of the chest screen while its ten prize cards fly out, one after another, and about
// fifty coin icons fly into the coin counter. Re-opening the chest between runs is not timed.
void BM_ChestScreenFrame(benchmark::State& state) {
    ChestScreen chest;
    if (!chest.reopen()) {
        state.SkipWithError("the chest screen did not open with ten cards");
        return;
    }
    for (int i = 0; i < 60; ++i) chest.step();
    if (const std::string problem = chest.problem(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    double flying = 0;
    for (auto _ : state) {
        if (chest.cardsOut()) {
            state.PauseTiming();
            chest.reopen();
            state.ResumeTiming();
        }
        chest.step();
        flying += chest.inFlight();
    }
    state.counters["inFlight"] = benchmark::Counter(flying, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChestScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
