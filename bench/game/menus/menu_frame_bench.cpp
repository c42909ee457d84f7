#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include <time.h>

#include "core/auto_save_s.h"
#include "engine/data/document_context.h"
#include "engine/data/json_value.h"
#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/menus/counters/currency_ui.h"
#include "game/menus/counters/money_currency_ui.h"
#include "game/menus/navbar/bottom_nav_bar.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/progression/wallets/tome_currency_manager.h"
#include "bench/game/coin_flight.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The count-up's length: a change this often keeps the counters counting all the time.
constexpr int kCountFrames = 6;
// Two seconds: the coin stream has filled the flight limit and landings keep pace with requests.
constexpr int kWarmUpFrames = 120;

// On a machine shared with other work the wall clock also counts the waits for a core.
double threadCpuMicroseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Of the scene's managers, the coin wallet and the game manager that tap to play starts the run with.
engine::Json menuManagers(const engine::Json& managers) {
    engine::Json kept = managers;
    kept["components"] = engine::Json::array();
    for (const auto& component : managers["components"]) {
        if (component["type"] == "EconomyManager" || component["type"] == "GameManager") {
            kept["components"].push_back(component);
        }
    }
    return kept;
}

// The shipped menu of the game scene with the managers it reaches, the popup stack and the input
// surface that waits for tap to play, beside a stream of coins: one request a frame, each flying
// a second, so the counter holds the most icons it flies at once and the requests past them wait
// out their second.
class HomeMenu {
public:
    HomeMenu() {
        engine::Log::setStderrLevel(engine::LogLevel::Exception);
        // Only what this menu logs tells whether it was built as shipped.
        engine::Log::clear();
        _engine.resources().setRoot(HEXRING_CONTENT_DIR);
        _engine.setPersistentDataPath(_folder.path());
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
        const auto* scene = _engine.resources().load<engine::Template>("Scenes/Game");
        engine::Json game;
        for (const auto& root : scene->document()["roots"]) {
            if (root["name"] == "SoundManager" || root["name"] == "HapticManager") engine::ObjectDocument::instantiate(root);
            if (root["name"] == "Game") game = root;
        }
        engine::Json menu = {{"name", "Game"}, {"children", engine::Json::array()}};
        for (const auto& child : game["children"]) {
            const auto& name = child["name"];
            if (name == "InputCanvas" || name == "Popups" || name == "Menu") menu["children"].push_back(child);
            if (name == "Managers") menu["children"].push_back(menuManagers(child));
        }
        engine::GameObject& built = engine::ObjectDocument::instantiate(menu);
        _wallet = engine::Ref<hexring::EconomyManager>(hexring::EconomyManager::Instance());
        engine::DocumentContext context(built);
        if (auto* coins = dynamic_cast<engine::GameObject*>(context.resolve("Menu/TopBar/Currencies/Coin"))) {
            _coins = engine::Ref<hexring::CurrencyUI>(coins->getComponent<hexring::MoneyCurrencyUI>());
        }
        _home = engine::Ref<engine::GameObject>(dynamic_cast<engine::GameObject*>(context.resolve("Menu/Panels/Home")));
        _store = engine::Ref<engine::GameObject>(dynamic_cast<engine::GameObject*>(context.resolve("Menu/Panels/Store")));
    }

    // What went wrong in the set-up; empty when the menu runs as shipped.
    std::string problem() const {
        if (!_wallet || !_coins || !hexring::BottomNavBar::Instance || !_home || !_store) {
            return "the shipped menu has no coin wallet, coin counter, tab bar or home and store panels";
        }
        if (_home->activeSelf() == _storeShown || _store->activeSelf() != _storeShown) {
            return std::string("the ") + (_storeShown ? "store" : "home") + " tab did not show its panel alone";
        }
        for (const auto& entry : engine::Log::entries()) {
            if (entry.level >= engine::LogLevel::Error) return "logged: " + entry.text;
        }
        return {};
    }

    void requestCoin() { bench_support::RequestCoinFlight({540.0f, 960.0f}, _wallet); }
    void switchTab() {
        _storeShown = !_storeShown;
        hexring::BottomNavBar::Instance->SetSelected(_storeShown ? "Store" : "Home");
    }
    // The other two counters count up alongside the coins'.
    void step() {
        if (_frames % kCountFrames == 0) {
            hexring::TomeCurrencyManager::AddTome(1);
            // The ticket wallet saves with every change, and a frame with a save writes the
            // preferences to disk; that write has its own benchmark, so only the report is sent.
            hexring::CurrencySignals::SkipAdsCountChange.raise(++_tickets);
        }
        _engine.step(kFrame);
        ++_frames;
    }

    int inFlight() const { return _coins ? _coins->_moneyEffectCount : 0; }

private:
    testing_support::TemporaryFolder _folder{"hexring-menu-bench"};
    engine::Engine _engine;
    engine::Ref<hexring::EconomyManager> _wallet;
    engine::Ref<hexring::CurrencyUI> _coins;
    engine::Ref<engine::GameObject> _home, _store;
    long _frames = 0;
    int _tickets = 0;
    bool _storeShown = false;
};

// One frame of the home menu beside a stream of coins, one request a frame: each flies a second,
// so 51 are in flight (the most a counter flies; a request past them waits out its second) and
// about one lands a frame. The three counters count up, and every `switchEvery` frames the tab
// bar switches between the home and store tabs (1: a switch in every frame).
void BM_HomeMenuFrame(benchmark::State& state) {
    HomeMenu menu;
    for (int i = 0; i < kWarmUpFrames; ++i) {
        menu.requestCoin();
        menu.step();
    }
    if (menu.inFlight() != hexring::CurrencyUI::MaxVisualCount + 1) {
        state.SkipWithError(("the stream holds " + std::to_string(menu.inFlight()) + " coins in flight").c_str());
        return;
    }
    menu.switchTab();
    menu.step();
    if (const std::string problem = menu.problem(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const long switchEvery = state.range(0);
    long frames = 0;
    double flying = 0;
    for (auto _ : state) {
        menu.requestCoin();
        if (++frames % switchEvery == 0) menu.switchTab();
        menu.step();
        flying += menu.inFlight();
    }
    state.counters["inFlight"] = benchmark::Counter(flying, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HomeMenuFrame)->ArgName("switchEvery")->Arg(1)->Arg(60)->Unit(benchmark::kMicrosecond);

// 51 coins requested at once every second and a half, as a big reward pays: they fly together and
// land in one frame, whose 51 adds each refresh the home tab's upgrade rows. A frame in each
// cycle switches to the store tab and back while they fly. `landingFrame` is that frame's time.
void BM_HomeMenuBurstFrame(benchmark::State& state) {
    constexpr int kCycle = 90;
    constexpr int kBurst = hexring::CurrencyUI::MaxVisualCount + 1;
    HomeMenu menu;
    // The counters listen from their first frame on.
    menu.step();
    long frames = 0;
    double landing = 0, landingCpu = 0;
    int landings = 0;
    for (auto _ : state) {
        const long at = frames++ % kCycle;
        if (at == 0) {
            for (int i = 0; i < kBurst; ++i) menu.requestCoin();
        }
        if (at == 20 || at == 30) menu.switchTab();
        const int before = menu.inFlight();
        const auto started = std::chrono::steady_clock::now();
        const double cpuStarted = threadCpuMicroseconds();
        menu.step();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - started;
        if (before == kBurst && menu.inFlight() == 0) {
            landing += took.count();
            landingCpu += threadCpuMicroseconds() - cpuStarted;
            ++landings;
        }
        if (at == 10 && menu.inFlight() != kBurst) {
            state.SkipWithError(("the burst flies " + std::to_string(menu.inFlight()) + " coins").c_str());
            break;
        }
    }
    if (const std::string problem = menu.problem(); !problem.empty()) state.SkipWithError(problem.c_str());
    if (landings > 0) {
        state.counters["landingFrame_us"] = landing / landings;
        state.counters["landingFrameCpu_us"] = landingCpu / landings;
    }
}
BENCHMARK(BM_HomeMenuBurstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
