// AddUnit reads only the leading digits of an amount; the full decimal text is what it avoids.
#include <benchmark/benchmark.h>

#include <string>

#include "core/Define.h"

namespace {

// The digits run 1, 8, 6, 4, 2, 9, 7, 5, 3 and repeat; none is zero, so the parsed number has
// exactly the length asked for.
platform::BigInteger AmountOfDigits(int digits) {
    std::string text;
    for (int i = 0; i < digits; ++i) text += static_cast<char>('1' + (i * 7) % 9);
    return platform::BigInteger::Parse(text);
}

void BM_AddUnit(benchmark::State& state) {
    const platform::BigInteger amount = AmountOfDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Define::AddUnit(amount, 3, 2));
    }
}

// ToString stays inside the timed loop, so each pass pays for the whole conversion; amounts and
// arguments match BM_AddUnit, which leaves the text as the difference.
void BM_AddUnitFromFullDecimalText(benchmark::State& state) {
    const platform::BigInteger amount = AmountOfDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Define::AddUnit(amount.ToString(), 3, 2));
    }
}

BENCHMARK(BM_AddUnit)->Arg(20)->Arg(300)->Arg(3000);
BENCHMARK(BM_AddUnitFromFullDecimalText)->Arg(20)->Arg(300)->Arg(3000);

}  // namespace
