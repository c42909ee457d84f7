#include <benchmark/benchmark.h>

#include <string>

#include "core/auto_save_s.h"
#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/menus/hud/spell_damage_visualizer_ui.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The ring at its quickest turns every tenth of a second.
constexpr int kTurnFrames = 6;

// The shipped run HUD in the run, with the wand set up as the player's start does.
class RunHud {
public:
    RunHud() {
        engine::Log::setStderrLevel(engine::LogLevel::Exception);
        engine::Log::clear();
        _engine.resources().setRoot(HEXRING_CONTENT_DIR);
        _engine.setPersistentDataPath(_folder.path());
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
        const auto* hud = _engine.resources().load<engine::Template>("UI/RunHud");
        if (hud) _hud = engine::Ref<engine::GameObject>(engine::ObjectDocument::instantiate(hud->document()));
        hexring::PlayerSignals::StartSetHand.raise(1);
        hexring::SpellSignals::OnChangedSpellScrollValue.raise(0.4f, true);
        hexring::GameSignals::stateChange.raise(hexring::StateEnum::EmptyState, hexring::StateEnum::RunState);
        hexring::GameSignals::StartGameAction.raise();
        _engine.step(kFrame);
    }

    // What went wrong in the set-up; empty when the HUD runs as shipped.
    std::string problem() const {
        if (!_hud || _hud->getComponentsInChildren<hexring::SpellDamageVisualizerUI>().size() != 4) {
            return "the shipped run HUD has no row of four spell cards";
        }
        for (const auto& entry : engine::Log::entries()) {
            if (entry.level >= engine::LogLevel::Error) return "logged: " + entry.text;
        }
        return {};
    }

    // The ring's turn as the ring reports it: the front card folds away and the next one greens.
    void turn() {
        if (hexring::SpellDataSo* spells = hexring::ScriptableObjectManager::SpellData()) {
            hexring::SpellSignals::SelectSpellOrder.raise(*spells->GetSpellOrders(true).front());
        }
    }
    void step() {
        if (_frames++ % kTurnFrames == 0) turn();
        _engine.step(kFrame);
    }

private:
    testing_support::TemporaryFolder _folder{"hexring-run-hud-bench"};
    engine::Engine _engine;
    engine::Ref<engine::GameObject> _hud;
    long _frames = 0;
};

// One frame of the run HUD while the ring turns every 0.1 s: a card is always folding, and its
// fold rebuilds the row's layout in every frame.
void BM_RunHudFrame(benchmark::State& state) {
    RunHud hud;
    if (const std::string problem = hud.problem(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    for (auto _ : state) hud.step();
    if (const std::string problem = hud.problem(); !problem.empty()) state.SkipWithError(problem.c_str());
}
BENCHMARK(BM_RunHudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
