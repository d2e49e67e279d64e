// Reading a 10,000-row design table shaped like the stage ladder, as a table load does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bigint/BigInteger.h"
#include "platform/nrbf/RecordParser.h"
#include "platform/nrbf/RowBinding.h"

namespace {

using namespace platform::nrbf;
using platform::BigInteger;

enum class StageKind : std::int32_t { Normal, Boss };

// The parameter has no name because only its type matters: it selects this overload for StageKind.
// The numbers must match the enumerators' values.
const EnumDescriptor& DescribeEnum(StageKind) {
    static const EnumDescriptor descriptor{"StageType", {{"Normal", 0}, {"Boss", 1}}};
    return descriptor;
}

// Asset() fills this struct by position, so the field order is part of its contract. Swapping two
// of the neighbouring int32 fields would still compile and put the values in the wrong columns.
struct StageRow {
    std::int32_t Id = 0;
    StageKind StageType = StageKind::Normal;
    std::int32_t MinSpawnCount = 0;
    std::int32_t MaxSpawnCount = 0;
    std::int32_t SpawnCoolTime = 0;
    std::int32_t GoalCount = 0;
    BigInteger MonsterAttack;
    BigInteger MonsterHp;
    BigInteger Power;
    std::vector<std::int32_t> Monsters;
    std::string Background;
};

// Ties each column name to a field. Asset() writes with this binding and ReadRows10k reads with
// it, so a change here reaches both sides together.
const RowBinding<StageRow>& Binding() {
    static const RowBinding<StageRow> binding{"DbStageLevel",
                                              "StageLevel",
                                              {{"Id", &StageRow::Id},
                                               {"StageType", &StageRow::StageType},
                                               {"MinSpawnCount", &StageRow::MinSpawnCount},
                                               {"MaxSpawnCount", &StageRow::MaxSpawnCount},
                                               {"SpawnCoolTime", &StageRow::SpawnCoolTime},
                                               {"GoalCount", &StageRow::GoalCount},
                                               {"MonsterAttack", &StageRow::MonsterAttack},
                                               {"MonsterHp", &StageRow::MonsterHp},
                                               {"Power", &StageRow::Power},
                                               {"Monsters", &StageRow::Monsters},
                                               {"Background", &StageRow::Background}}};
    return binding;
}

const std::vector<std::uint8_t>& Asset() {
    // The lambda runs once, on the first call; later calls return a reference to the same bytes.
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<StageRow> rows(10'000);
        BigInteger attack(10);
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(rows.size()); ++i) {
            StageRow& row = rows[static_cast<std::size_t>(i)];
            // The + 1 keeps the ladder moving while the numbers are small: 10 * 107 / 100
            // truncates back to 10, so without it attack would stay at 10 for good. With it the
            // first rows get 11, 12 and 13.
            attack = attack * 107 / 100 + 1; // grows to a few hundred digits over the ladder
            // For i = 9 this gives Id 10, a Boss, monsters 9, 10 and 11, and background BG_0.
            // Every tenth row is a boss, and a hundred rows in succession share a background.
            row = {i + 1,
                   i % 10 == 9 ? StageKind::Boss : StageKind::Normal,
                   3,
                   6,
                   2,
                   10,
                   attack,
                   attack * 12,
                   attack * 25,
                   {i % 32, i % 32 + 1, i % 32 + 2},
                   "BG_" + std::to_string(i / 100)};
        }
        return WriteRows(Binding(), rows);
    }();
    return bytes;
}

void ReadRows10k(benchmark::State& state) {
    for (auto _ : state) {
        auto rows = ReadRows(Asset(), Binding());
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Asset().size()));
}
BENCHMARK(ReadRows10k)->Unit(benchmark::kMillisecond);

// Takes the same bytes as ReadRows10k but no binding, so the two times can be compared.
void ParseGraph10k(benchmark::State& state) {
    for (auto _ : state) {
        auto graph = ParseGraph(Asset());
        benchmark::DoNotOptimize(graph);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Asset().size()));
}
BENCHMARK(ParseGraph10k)->Unit(benchmark::kMillisecond);

} // namespace
