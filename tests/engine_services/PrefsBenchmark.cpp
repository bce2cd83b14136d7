#include <benchmark/benchmark.h>

#include <string>

#include "TempDir.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/SqlitePrefsStore.hpp"

namespace {

// A profile of the size a long career reaches: every kit, dance and skill key and the rest.
std::unique_ptr<engine::SqlitePrefsStore> FilledStore(const TempDir& dir) {
    auto store = std::make_unique<engine::SqlitePrefsStore>(dir.path() / "prefs.sqlite");
    for (int i = 0; i < 120; ++i) {
        store->WriteInt("key" + std::to_string(i), i);
    }
    store->WriteText("user_name", "Zoë");
    return store;
}

void ReadIntThroughPrefs(benchmark::State& state) {
    const TempDir dir;
    engine::Engine engine{FilledStore(dir)};
    const std::string key = "key77";
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Prefs::GetInt(key));
    }
}
BENCHMARK(ReadIntThroughPrefs);

void ReadMissingTextThroughPrefs(benchmark::State& state) {
    const TempDir dir;
    engine::Engine engine{FilledStore(dir)};
    const std::string key = "last_rate";
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Prefs::GetString(key));
    }
}
BENCHMARK(ReadMissingTextThroughPrefs);

// Every changed value is committed and flushed to the disk before the call returns.
void WriteChangedInt(benchmark::State& state) {
    const TempDir dir;
    engine::Engine engine{FilledStore(dir)};
    std::int32_t value = 0;
    for (auto _ : state) {
        engine::Prefs::SetInt("cash", ++value);
    }
}
BENCHMARK(WriteChangedInt)->Unit(benchmark::kMicrosecond);

void WriteUnchangedInt(benchmark::State& state) {
    const TempDir dir;
    engine::Engine engine{FilledStore(dir)};
    engine::Prefs::SetInt("cash", 50);
    for (auto _ : state) {
        engine::Prefs::SetInt("cash", 50);
    }
}
BENCHMARK(WriteUnchangedInt);

}  // namespace
