#include <benchmark/benchmark.h>

#include <string>

#include "platform/bigint/BigInteger.h"

namespace {

using platform::BigInteger;

// A value of exactly digits decimal digits, away from a power of ten.
BigInteger ValueOfDigits(int digits) {
    std::string text;
    while (static_cast<int>(text.size()) < digits) {
        text += "31415926535897932384";
    }
    text.resize(static_cast<std::size_t>(digits));
    return BigInteger::Parse(text);
}

void ToString(benchmark::State& state) {
    const BigInteger value = ValueOfDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(value.ToString());
    }
}
BENCHMARK(ToString)->Arg(20)->Arg(300)->Arg(3000);

void DigitCount(benchmark::State& state) {
    const BigInteger value = ValueOfDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(value.DigitCount());
    }
}
BENCHMARK(DigitCount)->Arg(20)->Arg(300)->Arg(3000);

// The slow path: next to a power of ten the estimate cannot decide and one comparison does.
void DigitCountAtPowerOfTen(benchmark::State& state) {
    const BigInteger value = BigInteger::Pow(10, static_cast<int>(state.range(0)) - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(value.DigitCount());
    }
}
BENCHMARK(DigitCountAtPowerOfTen)->Arg(20)->Arg(300)->Arg(3000);

void LeadingDigits(benchmark::State& state) {
    const BigInteger value = ValueOfDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(value.LeadingDigits(6));
    }
}
BENCHMARK(LeadingDigits)->Arg(20)->Arg(300)->Arg(3000);

void Parse(benchmark::State& state) {
    const std::string text = ValueOfDigits(static_cast<int>(state.range(0))).ToString();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigInteger::Parse(text));
    }
}
BENCHMARK(Parse)->Arg(20)->Arg(300)->Arg(3000);

void AddInPlace(benchmark::State& state) {
    BigInteger sum = ValueOfDigits(static_cast<int>(state.range(0)));
    const BigInteger step = ValueOfDigits(static_cast<int>(state.range(0)) / 2 + 1);
    for (auto _ : state) {
        sum += step;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(AddInPlace)->Arg(20)->Arg(300)->Arg(3000);

} // namespace
