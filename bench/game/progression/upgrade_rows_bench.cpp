#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/auto_save_s.h"
#include "engine/data/document_context.h"
#include "engine/data/json_value.h"
#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "game/progression/wallets/economy_manager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The game scene's menu, its seven upgrade rows set up, beside a coin wallet.
class Panel {
public:
    Panel() : _folder(std::filesystem::temp_directory_path() / ("hexring-bench-" + std::to_string(::getpid()))) {
        engine::Log::setStderrLevel(engine::LogLevel::Exception);
        _engine.resources().setRoot(HEXRING_CONTENT_DIR);
        _engine.setPersistentDataPath(_folder);
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
        const auto* scene = _engine.resources().load<engine::Template>("Scenes/Game");
        engine::Json game;
        for (const auto& root : scene->document()["roots"]) {
            if (root["name"] == "Game") game = root;
        }
        engine::Json panel = {{"name", "Game"}, {"children", engine::Json::array()}};
        for (const auto& child : game["children"]) {
            if (child["name"] == "Menu") panel["children"].push_back(child);
        }
        economy = &engine::GameObject::create("Economy").addComponent<hexring::EconomyManager>();
        engine::GameObject& built = engine::ObjectDocument::instantiate(panel);
        // The spell book's two rows refresh with the home tab's five, as they do while it shows.
        engine::DocumentContext context(built);
        if (auto* book = dynamic_cast<engine::GameObject*>(context.resolve("Menu/Panels/Spellbook"))) book->setActive(true);
        for (int i = 0; i < 4; ++i) _engine.step(kFrame);
    }
    ~Panel() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    engine::Engine& engine() { return _engine; }
    hexring::EconomyManager* economy = nullptr;

private:
    std::filesystem::path _folder;
    engine::Engine _engine;
};

// A hundred fly-ins landing in one frame: each add refreshes the seven rows at once.
void BM_HundredAddsRefreshingSevenRows(benchmark::State& state) {
    Panel panel;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) panel.economy->AddMoney(1);
        if (state.range(0) != 0) panel.engine().step(kFrame);
    }
}
// Argument 1: the frame that follows, with the layout of the texts that changed, counts too.
BENCHMARK(BM_HundredAddsRefreshingSevenRows)->ArgName("withFrame")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
