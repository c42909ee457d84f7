#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/data/file_system.h"
#include "engine/data/preferences.h"
#include "engine/engine.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 1'000;

// A data folder of its own for each benchmark, removed when it ends.
using testing_support::TemporaryFolder;

// Keys and values shaped like the game's: a third each of ints, floats and short strings.
void fill(engine::Preferences& prefs, int salt = 0) {
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = "Game.Progress.Key" + std::to_string(i);
        switch (i % 3) {
            case 0: prefs.setInt(key, i * 7919 + salt); break;
            case 1: prefs.setFloat(key, static_cast<float>(i) * 0.37f + static_cast<float>(salt)); break;
            default: prefs.setString(key, "value-" + std::to_string(i + salt)); break;
        }
    }
}

// The whole store written to disk, atomically: what the end of a frame with a change costs.
void BM_Save1000Keys(benchmark::State& state) {
    TemporaryFolder folder("hexring-bench-save");
    engine::Preferences prefs;
    prefs.open(folder.path() / engine::Preferences::fileName);
    fill(prefs);
    for (auto _ : state) {
        if (!prefs.save()) state.SkipWithError("the save failed");
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(prefs.file()));
}
BENCHMARK(BM_Save1000Keys)->Unit(benchmark::kMillisecond);

// Reading the same file back, as every start of the game does.
void BM_Open1000Keys(benchmark::State& state) {
    TemporaryFolder folder("hexring-bench-open");
    const fs::path file = folder.path() / engine::Preferences::fileName;
    {
        engine::Preferences prefs;
        prefs.open(file);
        fill(prefs);
        prefs.save();
    }
    for (auto _ : state) {
        engine::Preferences prefs;
        prefs.open(file);
        if (prefs.count() != kKeys) state.SkipWithError("the file did not read whole");
    }
}
BENCHMARK(BM_Open1000Keys)->Unit(benchmark::kMillisecond);

// One engine frame in which one of 1,000 keys changed, the save included.
void BM_FrameWithOneChange(benchmark::State& state) {
    TemporaryFolder folder("hexring-bench-frame");
    engine::Engine e;
    e.setPersistentDataPath(folder.path());
    fill(e.preferences());
    e.step(1.0 / 60.0);
    int value = 0;
    for (auto _ : state) {
        e.preferences().setInt("Game.Progress.Key0", ++value);
        e.step(1.0 / 60.0);
    }
}
BENCHMARK(BM_FrameWithOneChange)->Unit(benchmark::kMillisecond);

// The same frame without a change: nothing is written.
void BM_FrameWithoutChange(benchmark::State& state) {
    TemporaryFolder folder("hexring-bench-idle");
    engine::Engine e;
    e.setPersistentDataPath(folder.path());
    fill(e.preferences());
    e.step(1.0 / 60.0);
    for (auto _ : state) e.step(1.0 / 60.0);
}
BENCHMARK(BM_FrameWithoutChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
