// BigInteger side by side with Boost's cpp_int, the baseline for small values (cpp_int keeps
// them inline), on the operations the game does on every kill; GMP should lead from 300 digits.
#include <benchmark/benchmark.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <string>
#include <type_traits>

#include "platform/bigint/BigInteger.h"

namespace {

using platform::BigInteger;
using CppInt = boost::multiprecision::cpp_int;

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

template <class Number>
Number ParseAs(const std::string& text) {
    if constexpr (std::is_same_v<Number, BigInteger>) {
        return BigInteger::Parse(text);
    } else {
        return Number(text);
    }
}

template <class Number>
Number OfDigits(int digits) {
    return ParseAs<Number>(ValueOfDigits(digits).ToString());
}

template <class Number>
void Parse(benchmark::State& state) {
    const std::string text = ValueOfDigits(static_cast<int>(state.range(0))).ToString();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseAs<Number>(text));
    }
}
BENCHMARK_TEMPLATE(Parse, BigInteger)->Arg(20)->Arg(300)->Arg(3000);
BENCHMARK_TEMPLATE(Parse, CppInt)->Arg(20)->Arg(300)->Arg(3000);

template <class Number>
void AddInPlace(benchmark::State& state) {
    Number sum = OfDigits<Number>(static_cast<int>(state.range(0)));
    const Number step = OfDigits<Number>(static_cast<int>(state.range(0)) / 2 + 1);
    for (auto _ : state) {
        sum += step;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK_TEMPLATE(AddInPlace, BigInteger)->Arg(20)->Arg(300)->Arg(3000);
BENCHMARK_TEMPLATE(AddInPlace, CppInt)->Arg(20)->Arg(300)->Arg(3000);

// A fresh sum of two values, as damage totals are formed.
template <class Number>
void Add(benchmark::State& state) {
    const Number a = OfDigits<Number>(static_cast<int>(state.range(0)));
    const Number b = OfDigits<Number>(static_cast<int>(state.range(0)) - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Number(a + b));
    }
}
BENCHMARK_TEMPLATE(Add, BigInteger)->Arg(20)->Arg(300)->Arg(3000);
BENCHMARK_TEMPLATE(Add, CppInt)->Arg(20)->Arg(300)->Arg(3000);

// a * 107 into a fresh result: the operand stays as it is.
template <class Number>
void MultiplyBySmall(benchmark::State& state) {
    const Number a = OfDigits<Number>(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Number(a * 107));
    }
}
BENCHMARK_TEMPLATE(MultiplyBySmall, BigInteger)->Arg(20)->Arg(300)->Arg(3000);
BENCHMARK_TEMPLATE(MultiplyBySmall, CppInt)->Arg(20)->Arg(300)->Arg(3000);

// Two values that differ only in the last digit, so the comparison reads them whole.
template <class Number>
void Compare(benchmark::State& state) {
    const Number a = OfDigits<Number>(static_cast<int>(state.range(0)));
    const Number b = a + 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a < b);
        benchmark::DoNotOptimize(b < a);
    }
}
BENCHMARK_TEMPLATE(Compare, BigInteger)->Arg(20)->Arg(300)->Arg(3000);
BENCHMARK_TEMPLATE(Compare, CppInt)->Arg(20)->Arg(300)->Arg(3000);

} // namespace
