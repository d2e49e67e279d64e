// Saving and loading a late-game snapshot locally (six record texts) and through the server's
// column sets.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <string>

#include "SnapshotFixture.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"
#include "userdata/UserInfo.h"

namespace {

using namespace bench;
using platform::json::Value;

// Loaded once for every benchmark of the run.
const std::array<std::string, 6>& LateGameSave() {
    // Declared ahead of the texts because statics in a function are initialised in order, and the
    // player's rows are filled from the design tables.
    static DesignTables tables;
    // The lambda runs once, on the first call: live tables, then the snapshot, then the texts. The
    // six positions are a contract with BM_LoadLocalRecords, which picks the record type for each
    // text by its index.
    static const std::array<std::string, 6> texts = [] {
        PlayerTables(kLateGame);
        UserInfo::WhenCreated(platform::DateTime(2024, 6, 3, 0, 0, 0, 0, platform::DateTimeKind::Utc));
        UserInfo& s = UserInfo::saved;
        return std::array<std::string, 6>{s.GetEquipments(), s.GetRecords(), s.GetRelic(),
                                          s.GetCurrency(),   s.GetInfo(),    s.GetAbility()};
    }();
    return texts;
}

// Ends the whole program with status 1, so a load that fails can never be reported as a fast one,
// and no later benchmark runs on half-loaded data.
void Require(bool ok, const char* what) {
    if (ok) return;
    std::cerr << what << '\n';
    std::exit(1);
}

void BM_SaveLocalRecords(benchmark::State& state) {
    const auto& texts = LateGameSave();
    std::size_t bytes = 0;
    // The size of one full save; multiplied by the iterations below, it gives the throughput.
    for (const auto& text : texts) bytes += text.size();
    UserInfo& s = UserInfo::saved;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.GetEquipments());
        benchmark::DoNotOptimize(s.GetRecords());
        benchmark::DoNotOptimize(s.GetRelic());
        benchmark::DoNotOptimize(s.GetCurrency());
        benchmark::DoNotOptimize(s.GetInfo());
        benchmark::DoNotOptimize(s.GetAbility());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveLocalRecords)->Unit(benchmark::kMillisecond);

void BM_LoadLocalRecords(benchmark::State& state) {
    const auto& texts = LateGameSave();
    std::size_t bytes = 0;
    for (const auto& text : texts) bytes += text.size();
    UserInfo& s = UserInfo::saved;
    for (auto _ : state) {
        // Each pass goes through the whole load: WhenLoad, the six parses, then SetLiveTables. The
        // parse calls return something that tests true on failure, hence the negations, and the
        // first failure skips the parses after it.
        UserInfo::WhenLoad();
        Require(!s.LocalParse<Equipment>(texts[0]) && !s.LocalParse<Record>(texts[1]) &&
                    !s.LocalParse<Relic>(texts[2]) && !s.LocalParse<CurrencyInfo>(texts[3]) &&
                    !s.LocalParse<Info>(texts[4]) && !s.LocalParse<Ability>(texts[5]),
                "a local record does not read back");
        Require(!s.SetLiveTables(0, false), "the live tables refuse the snapshot");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_LoadLocalRecords)->Unit(benchmark::kMillisecond);

// The server write's column sets, as the backend client would serialise them.
void BM_SaveServerColumns(benchmark::State& state) {
    // The returned texts are not needed; the call makes sure the snapshot exists when this
    // benchmark runs first or alone.
    LateGameSave();
    UserInfo& s = UserInfo::saved;
    for (auto _ : state) {
        // Equipments, records and info come as column sets and still need serialising, while
        // relic, currency and ability are already JSON texts.
        benchmark::DoNotOptimize(platform::json::Serialize(s.GetEquipmentsToParam()));
        benchmark::DoNotOptimize(platform::json::Serialize(s.GetRecordsToParam()));
        benchmark::DoNotOptimize(s.GetRelic());
        benchmark::DoNotOptimize(s.GetCurrency());
        benchmark::DoNotOptimize(platform::json::Serialize(s.GetInfoParam()));
        benchmark::DoNotOptimize(s.GetAbility());
    }
}
BENCHMARK(BM_SaveServerColumns)->Unit(benchmark::kMillisecond);

void BM_LoadServerRows(benchmark::State& state) {
    LateGameSave();
    UserInfo& s = UserInfo::saved;
    // Wraps a record's text as a row with a single string column, the form in which relic,
    // currency and ability are handed to UserInfoParse.
    const auto row = [](const char* column, std::string text) {
        Value columns = Value::EmptyObject();
        columns.Add(column, Value::String(std::move(text)));
        return columns;
    };
    // All six rows are built before the loop, because the loop loads into the same UserInfo they
    // are read from and only the loading is to be timed.
    const Value equipments = s.GetEquipmentsToParam();
    const Value records = s.GetRecordsToParam();
    const Value relic = row("relic", s.GetRelic());
    const Value currency = row("currency", s.GetCurrency());
    // Written out and parsed again, so the nested loader gets values as the JSON reader produces
    // them and not as GetInfoParam built them.
    const Value info = *platform::json::Parse(platform::json::Serialize(s.GetInfoParam()));
    const Value ability = row("ability", s.GetAbility());
    for (auto _ : state) {
        UserInfo::WhenLoad();
        Require(!s.UserInfoParse<Equipment>(equipments) && !s.UserInfoParse<Record>(records) &&
                    !s.UserInfoParse<Relic>(relic) && !s.UserInfoParse<CurrencyInfo>(currency) &&
                    !s.UserNestedInfoParse(info) && !s.UserInfoParse<Ability>(ability),
                "a server row does not read back");
        Require(!s.SetLiveTables(0, false), "the live tables refuse the snapshot");
    }
}
BENCHMARK(BM_LoadServerRows)->Unit(benchmark::kMillisecond);

}  // namespace
