/*
 * Times parsing and writing one save-shaped JSON text, through platform::json and through
 * RapidJSON's DOM, so the two can be set side by side. Text() builds the document on first use and
 * hands the same bytes to all four benchmarks. The parse pair builds a new document in each pass,
 * while the write pair parses once ahead of its loop and times only the output. All four report
 * throughput against the size of that shared text.
 */
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

#include "platform/bigint/BigInteger.h"
#include "platform/json/Converters.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"
#include "platform/time/DateTime.h"

namespace {

using platform::BigInteger;
using platform::json::Value;
using platform::json::WriteMember;

constexpr int kBigIntegers = 300;
constexpr int kItems = 1000;

// Big integers from 20 to 300 digits: long, but within what RapidJSON's plain DOM still reads
// (as a lossy double), so both readers take the same text.
BigInteger Amount(int index) {
    // Multiplying before dividing keeps the fraction: index 299 gives 299 * 330 / 300 = 328, so
    // 7^352 with 298 digits, while index 0 gives 7^24 with 21 digits.
    return BigInteger::Pow(7, 24 + index * 330 / kBigIntegers) + index;
}

Value Item(int index) {
    Value item = Value::EmptyObject();
    WriteMember(item, "id", 1000 + index);
    WriteMember(item, "level", index % 150);
    WriteMember(item, "count", index % 7);
    WriteMember(item, "isEquip", index % 9 == 0);
    WriteMember(item, "awaken", index % 3);
    return item;
}

// A save-shaped document of about 100 KB: equipment lists, a wallet and relics of big integers,
// dates and a play time.
std::string SaveText() {
    Value weapons = Value::EmptyArray();
    for (int i = 0; i < kItems; ++i) {
        weapons.Push(Item(i));
    }
    Value money = Value::EmptyObject();
    Value relics = Value::EmptyArray();
    for (int i = 0; i < kBigIntegers; ++i) {
        // Even indexes go to the wallet and odd ones to the relics, 150 each, so both cover the
        // whole range of sizes.
        if (i % 2 == 0) {
            WriteMember(money, "Currency" + std::to_string(i), Amount(i));
        } else {
            Value relic = Value::EmptyObject();
            WriteMember(relic, "id", i);
            WriteMember(relic, "count", Amount(i));
            relics.Push(std::move(relic));
        }
    }
    Value info = Value::EmptyObject();
    WriteMember(info, "version", 1);
    WriteMember(info, "playTime", platform::TimeSpan(3, 4, 5, 6, 700));
    WriteMember(info, "createdDate", platform::DateTime(2024, 3, 5, 6, 7, 8, 90, platform::DateTimeKind::Utc));
    WriteMember(info, "nickname", std::string("용사123"));
    Value root = Value::EmptyObject();
    root.Add("weapons", std::move(weapons));
    root.Add("money", std::move(money));
    root.Add("relic", std::move(relics));
    root.Add("info", std::move(info));
    return platform::json::Serialize(root);
}

const std::string& Text() {
    static const std::string text = SaveText();
    return text;
}

void ParseOurs(benchmark::State& state) {
    for (auto _ : state) {
        auto result = platform::json::Parse(Text());
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(ParseOurs);

void ParseRapidJsonDom(benchmark::State& state) {
    for (auto _ : state) {
        // Declared inside the loop, so each pass pays for building and freeing the DOM, as
        // ParseOurs does for its result.
        rapidjson::Document document;
        document.Parse(Text().data(), Text().size());
        benchmark::DoNotOptimize(document.HasParseError());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(ParseRapidJsonDom);

void WriteOurs(benchmark::State& state) {
    const Value root = platform::json::Parse(Text()).value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::json::Serialize(root));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(WriteOurs);

// Writes its doubles back in shortest form, so its text is not the big integers' any more.
void WriteRapidJsonDom(benchmark::State& state) {
    rapidjson::Document document;
    document.Parse(Text().data(), Text().size());
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        benchmark::DoNotOptimize(std::string(buffer.GetString(), buffer.GetSize()));
    }
    // Counted in bytes of the input text, as in the other benchmarks, not in bytes written: a
    // 298-digit integer leaves here as a short double.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Text().size()));
}
BENCHMARK(WriteRapidJsonDom);

} // namespace
