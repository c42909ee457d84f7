#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/monetisation/publisher/osprel_wrapper.h"
#include "tests/support/temporary_folder.h"

namespace {

// One analytics event with three parameters, raised as the game raises it, through the bridge
// into the journal file (converted, stamped, written and flushed). Meant to stay under 20 us.
void BM_EventIntoTheJournalFile(benchmark::State& state) {
    engine::Log::setStderrLevel(engine::LogLevel::Exception);
    testing_support::TemporaryFolder folder("hexring-bench-publisher");
    {
        engine::Engine engine;
        engine.setPersistentDataPath(folder / "data");
        hexring::OsprelWrapper::Init();
        const std::vector<hexring::CustomParams> params{hexring::CustomParams("upgrade_name", std::string("fire_rate")),
                                                        hexring::CustomParams("upgrade_level", 12),
                                                        hexring::CustomParams("money", 1250.0)};
        const std::string name = "upgrade_level_up";
        std::size_t raised = 0;
        for (auto _ : state) {
            hexring::OsprelSignals::OsprelEvent.raise(name, params);
            // The journal keeps its records in memory too: emptied now and then, outside the clock.
            if (++raised % 4096 == 0) {
                state.PauseTiming();
                engine.analytics().clearMemory();
                state.ResumeTiming();
            }
        }
    }
}
BENCHMARK(BM_EventIntoTheJournalFile);

}  // namespace

BENCHMARK_MAIN();
