// Every query of the field's monster table over 50, 200 and 1000 monsters scattered on the field
// (one in ten a boss, fixed seed), the hero at the home point.
#include <benchmark/benchmark.h>

#include <deque>
#include <random>

#include "field/FieldGeometry.h"
#include "field/MonsterTable.h"

namespace {

using Managers::Game::FieldGeometry;
using Managers::Game::MonsterTable;
using engine::Vector3;

// Answers every question from stored values and is never dead, so no query meets a dead monster
// and the count stays what the benchmark asked for.
struct Scattered final : Fight::IMonster {
    Scattered(int id, Vector3 at, bool boss) : id_(id), at_(at), boss_(boss) {}
    int Id() const override { return id_; }
    Vector3 Position() const override { return at_; }
    bool IsBoss() const override { return boss_; }
    bool IsDead() const override { return false; }
    int id_;
    Vector3 at_;
    bool boss_;
};

struct Field {
    explicit Field(int count) {
        // Same seed for every size, so the first 50 monsters of the larger fields are exactly
        // those of the smallest.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0, FieldGeometry::kBoundaryX);
        // The field extends downwards from y = 0: kBoundaryY is the lower bound here and must not
        // be above 0, as the distribution needs its bounds in order.
        std::uniform_real_distribution<float> y(FieldGeometry::kBoundaryY, 0);
        // Ids divisible by ten are bosses: 0, 10, 20, 30 and 40 among 50.
        for (int id = 0; id < count; ++id) table.Add(monsters.emplace_back(id, Vector3{x(random), y(random), 0}, id % 10 == 0));
    }
    // A deque, because adding at its end leaves references to earlier elements valid, and the
    // table is handed such references while the deque grows. Declared before the table so that it
    // is destroyed after it.
    std::deque<Scattered> monsters;
    MonsterTable table;
};

constexpr Vector3 kHero = FieldGeometry::kHome;
// Runs up over all queries and is never reset. Its value does not matter; it gives Strike an
// effect that Run then keeps from being optimised away.
int struck = 0;
void Strike(Fight::IMonster&) { ++struck; }

template <class Query>
void Run(benchmark::State& state, Query query) {
    // Built once before the timed loop. The query gets the table itself and not a copy, so it must
    // leave it unchanged for all iterations to measure the same work.
    Field field(static_cast<int>(state.range(0)));
    for (auto _ : state) query(field.table);
    state.SetComplexityN(state.range(0));
    benchmark::DoNotOptimize(struck);
}

void BM_GetNearestMonster(benchmark::State& state) {
    Run(state, [](MonsterTable& t) { benchmark::DoNotOptimize(t.GetNearestMonster(kHero, 0.0f, 1e9f)); });
}
void BM_GetNearestMonsterExcept(benchmark::State& state) {
    // Made outside the timing. These ids exist at every size, and none of them is a boss.
    const std::unordered_set<int> except{1, 2, 3, 4, 5, 6, 7, 8};
    Run(state, [&](MonsterTable& t) { benchmark::DoNotOptimize(t.GetNearestMonsterExcept(kHero, 0.0f, except)); });
}
void BM_HaveMonsterInRange(benchmark::State& state) {
    // With so short a reach an early hit is unlikely, so the time is not that of a lucky first
    // monster.
    Run(state, [](MonsterTable& t) { benchmark::DoNotOptimize(t.HaveMonsterInRange(kHero, 0.01f)); });
}
// Same centre and radius as the Count benchmark below, but with -1 as the count where that one
// passes 8, and another target base.
void BM_ForEachMonstersInRangeAll(benchmark::State& state) {
    Run(state, [](MonsterTable& t) {
        t.ForEachMonstersInRange(kHero, 3, Data::TargetBaseType::Target, -1, Strike);
    });
}
void BM_ForEachMonstersInRangeCount(benchmark::State& state) {
    Run(state, [](MonsterTable& t) {
        t.ForEachMonstersInRange(kHero, 3, Data::TargetBaseType::Player, 8, Strike);
    });
}
void BM_HaveMonsterInStraight(benchmark::State& state) {
    Run(state, [](MonsterTable& t) { benchmark::DoNotOptimize(t.HaveMonsterInStraight(kHero, 0.01f, 1)); });
}
void BM_ForEachMonstersInStraight(benchmark::State& state) {
    Run(state, [](MonsterTable& t) { t.ForEachMonstersInStraight(kHero, 6, 1.5f, {}, Strike); });
}
void BM_ForEachMonstersInNormalAttackRange(benchmark::State& state) {
    Run(state, [](MonsterTable& t) { t.ForEachMonstersInNormalAttackRange(kHero, true, 2.25f, 0, Strike); });
}
void BM_ForEachNearestMonsters5(benchmark::State& state) {
    Run(state, [](MonsterTable& t) { t.ForEachNearestMonsters(kHero, 5, Strike); });
}

// Fits the times of the three sizes to a straight line, using the N that Run sets; a large RMS in
// the report means the query does not grow linearly.
#define FIELD_BENCH(name) BENCHMARK(name)->Arg(50)->Arg(200)->Arg(1000)->Complexity(benchmark::oN)
FIELD_BENCH(BM_GetNearestMonster);
FIELD_BENCH(BM_GetNearestMonsterExcept);
FIELD_BENCH(BM_HaveMonsterInRange);
FIELD_BENCH(BM_ForEachMonstersInRangeAll);
FIELD_BENCH(BM_ForEachMonstersInRangeCount);
FIELD_BENCH(BM_HaveMonsterInStraight);
FIELD_BENCH(BM_ForEachMonstersInStraight);
FIELD_BENCH(BM_ForEachMonstersInNormalAttackRange);
FIELD_BENCH(BM_ForEachNearestMonsters5);

}  // namespace

// Defines main, so it stands outside the unnamed namespace and may appear only once in the linked
// program.
BENCHMARK_MAIN();
