#include <benchmark/benchmark.h>

#include <string>

#include "engine/data/json_reader.h"

namespace {

// One object of `members` members shaped like a remote document's: a key and a small record each.
std::string wideDocument(int members) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) {
        if (i) text += ',';
        text += "\"feature_key_" + std::to_string(i) + "\":{\"firstLevel\":" + std::to_string(i % 50) +
                ",\"interval\":3}";
    }
    text += '}';
    return text;
}

// A remote document of 120,000 members (about 4 MB): it must not hold the first frame back.
void BM_ParseWideObject(benchmark::State& state) {
    const std::string text = wideDocument(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::JsonReader::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseWideObject)->Arg(1'000)->Arg(120'000)->Unit(benchmark::kMillisecond);

void BM_ParseWideObjectSorted(benchmark::State& state) {
    const std::string text = wideDocument(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::JsonReader::parseSorted(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseWideObjectSorted)->Arg(120'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
