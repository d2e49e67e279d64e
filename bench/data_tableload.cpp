// Loading the design tables from their assets: the definition tables read alone, all 109 tables
// loaded as the login loads them, and the same data scaled ten times by the generator below; each
// side by side with a plain CSV reader of the same rows, the floor the table load is held to.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/DbCost.h"
#include "data/DbCurrency.h"
#include "data/DbDungeonMeta.h"
#include "data/DbGrade.h"
#include "data/DbLock.h"
#include "data/DbPlay.h"
#include "data/DbStat.h"
#include "data/TableLoad.h"
#include "engine/Assets.h"
#include "engine/FileIO.h"
#include "platform/nrbf/Conventions.h"
#include "platform/nrbf/TableBuild.h"
#include "platform/nrbf/TableCompiler.h"
#include "platform/nrbf/TableWriter.h"

namespace {

namespace fs = std::filesystem;
namespace nrbf = platform::nrbf;

const fs::path kSources = fs::path(__FILE__).parent_path().parent_path() / "assets/tables";

[[noreturn]] void Fail(const std::string& why) {
    std::cerr << why << '\n';
    std::exit(1);
}

std::string ReadSource(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped sources, written by the table tool into a folder of this run's own.
class BuiltAssets {
public:
    BuiltAssets() {
        const auto report = nrbf::BuildTables(Data::TableDeclarations(), kSources, path_);
        for (const auto& error : report.errors) std::cerr << error.ToString() << '\n';
        if (!report.errors.empty()) std::exit(1);
    }
    ~BuiltAssets() { fs::remove_all(path_); }
    BuiltAssets(const BuiltAssets&) = delete;
    BuiltAssets& operator=(const BuiltAssets&) = delete;

    const fs::path& Path() const { return path_; }

private:
    fs::path path_ = fs::temp_directory_path() / ("bench-tables-" + std::to_string(::getpid()));
};

// The shipped rows of every table repeated `times` times, each copy's integer keys moved past the
// keys before it and its text keys suffixed, so every copy loads as rows of its own. Tables keyed
// by an enumeration cannot grow and keep one copy. Links stay valid: a copied dungeon level still
// names a stage of the first copy.
class ScaledAssets {
public:
    explicit ScaledAssets(int times) {
        const fs::path folder = path_ / nrbf::conventions::kAssetFolder;
        fs::create_directories(folder);
        for (const auto& table : Data::TableDeclarations()) {
            const fs::path source = kSources / (table.schema.assetName + ".csv");
            auto compiled = nrbf::CompileTable(table.schema, ReadSource(source), source.string());
            if (!compiled.errors.empty()) Fail(compiled.errors.front().ToString());
            const auto rows = Scale(table.schema, compiled.rows, times);
            rows_ += rows.size();
            const auto bytes = nrbf::WriteTable(table.schema, rows);
            std::ofstream(folder / (table.schema.assetName + std::string(nrbf::conventions::kAssetExtension)), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
    }
    ~ScaledAssets() { fs::remove_all(path_); }
    ScaledAssets(const ScaledAssets&) = delete;
    ScaledAssets& operator=(const ScaledAssets&) = delete;

    const fs::path& Path() const { return path_; }
    std::size_t Rows() const { return rows_; }

private:
    static std::vector<nrbf::Cells> Scale(const nrbf::TableSchema& schema, const std::vector<nrbf::Cells>& rows, int times) {
        const auto key = schema.KeyIndex();
        if (!key || rows.empty() || schema.columns[*key].type.kind == nrbf::ColumnKind::Enum) return rows;
        std::int32_t span = 1;
        if (schema.columns[*key].type.kind == nrbf::ColumnKind::Int32) {
            std::int32_t low = std::get<std::int32_t>(rows.front()[*key]);
            std::int32_t high = low;
            for (const auto& row : rows) {
                low = std::min(low, std::get<std::int32_t>(row[*key]));
                high = std::max(high, std::get<std::int32_t>(row[*key]));
            }
            span = high - low + 1;
        }
        std::vector<nrbf::Cells> scaled;
        for (int copy = 0; copy < times; ++copy) {
            for (nrbf::Cells row : rows) {
                if (auto* id = std::get_if<std::int32_t>(&row[*key])) {
                    *id += copy * span;
                } else if (copy > 0) {
                    std::get<std::string>(row[*key]) += "_" + std::to_string(copy);
                }
                scaled.push_back(std::move(row));
            }
        }
        return scaled;
    }

    fs::path path_ = fs::temp_directory_path() / ("bench-tables-scaled-" + std::to_string(::getpid()));
    std::size_t rows_ = 0;
};

// The fields of one CSV line as written, quotes and all; a quoted field may hold commas.
std::vector<std::string_view> RawFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] == '"') quoted = !quoted;
        if (i == line.size() || (line[i] == ',' && !quoted)) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return fields;
}

// The lines of a CSV text, blank ones and line ends left out.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// Whole numbers, floats, booleans, texts and member names by plain conversions; dates and big
// integers by their own parsers.
template <class N>
N Number(std::string_view text) {
    N value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

nrbf::Cell PlainScalar(const nrbf::ColumnType& type, std::string_view text) {
    switch (type.kind) {
        case nrbf::ColumnKind::Int32: return Number<std::int32_t>(text);
        case nrbf::ColumnKind::Int64: return Number<std::int64_t>(text);
        case nrbf::ColumnKind::Float: return Number<float>(text);
        case nrbf::ColumnKind::Bool: return text == "true" || text == "True" || text == "TRUE";
        case nrbf::ColumnKind::Text:
            if (text.size() >= 2 && text.front() == '"') text = text.substr(1, text.size() - 2);
            return std::string(text);
        case nrbf::ColumnKind::Enum: return type.enumeration->ValueOf(text).value_or(0);
        case nrbf::ColumnKind::Date: return std::move(nrbf::ParseCell(text, type).value());
        case nrbf::ColumnKind::BigInteger: return platform::BigInteger::Parse(text);
    }
    return {};
}

nrbf::Cell PlainCell(const nrbf::ColumnType& type, std::string_view text) {
    if (!type.list) return PlainScalar(type, text);
    nrbf::Cell list = nrbf::DefaultCell(type);
    const nrbf::ColumnType element{type.kind, false, type.enumeration};
    std::visit(
        [&](auto& items) {
            using Items = std::decay_t<decltype(items)>;
            if constexpr (requires { typename Items::allocator_type; } && !std::is_same_v<Items, std::string>) {
                while (!text.empty()) {
                    const std::size_t bar = std::min(text.find('|'), text.size());
                    items.push_back(std::get<typename Items::value_type>(PlainScalar(element, text.substr(0, bar))));
                    text.remove_prefix(std::min(bar + 1, text.size()));
                }
            }
        },
        list);
    return list;
}

// One table's rows from its CSV file: one sized read, a split into lines and fields, and each
// field converted to its column's type.
std::vector<nrbf::Cells> ReadPlainCsv(const nrbf::TableSchema& schema, const fs::path& file) {
    const std::optional<std::string> text = engine::files::ReadText(file);
    if (!text) Fail("cannot read " + file.string());
    const std::vector<std::string_view> lines = Lines(*text);
    std::vector<std::size_t> columns;
    for (std::string_view name : RawFields(lines.front())) {
        std::size_t column = 0;
        while (schema.columns[column].name != name) ++column;
        columns.push_back(column);
    }
    std::vector<nrbf::Cells> rows;
    rows.reserve(lines.size() - 1);
    for (std::size_t line = 1; line < lines.size(); ++line) {
        nrbf::Cells& row = rows.emplace_back();
        row.reserve(schema.columns.size());
        for (const nrbf::ColumnDecl& column : schema.columns) row.push_back(nrbf::DefaultCell(column.type));
        const std::vector<std::string_view> fields = RawFields(lines[line]);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            row[columns[i]] = PlainCell(schema.columns[columns[i]].type, fields[i]);
        }
    }
    return rows;
}

// The shipped sources with every table's rows repeated `times` times, keys moved as ScaledAssets
// moves them, so the plain reader sees the rows the scaled load sees.
class ScaledSources {
public:
    explicit ScaledSources(int times) {
        fs::create_directories(path_);
        for (const auto& table : Data::TableDeclarations()) {
            const std::string file = table.schema.assetName + ".csv";
            std::ofstream(path_ / file, std::ios::binary) << Scale(table.schema, ReadSource(kSources / file), times);
        }
    }
    ~ScaledSources() { fs::remove_all(path_); }
    ScaledSources(const ScaledSources&) = delete;
    ScaledSources& operator=(const ScaledSources&) = delete;

    const fs::path& Path() const { return path_; }

private:
    // Every source has its key first.
    static std::string Scale(const nrbf::TableSchema& schema, const std::string& text, int times) {
        const std::vector<std::string_view> lines = Lines(text);
        const auto key = schema.KeyIndex();
        const nrbf::ColumnKind kind = key ? schema.columns[*key].type.kind : nrbf::ColumnKind::Enum;
        if (lines.size() < 2 || kind == nrbf::ColumnKind::Enum) return text;
        std::int32_t low = std::numeric_limits<std::int32_t>::max();
        std::int32_t high = std::numeric_limits<std::int32_t>::min();
        for (std::size_t line = 1; line < lines.size(); ++line) {
            const auto id = Number<std::int32_t>(RawFields(lines[line]).front());
            low = std::min(low, id);
            high = std::max(high, id);
        }
        std::string scaled = std::string(lines.front()) + "\n";
        for (int copy = 0; copy < times; ++copy) {
            for (std::size_t line = 1; line < lines.size(); ++line) {
                const std::string_view id = RawFields(lines[line]).front();
                if (kind == nrbf::ColumnKind::Int32) {
                    scaled += std::to_string(Number<std::int32_t>(id) + copy * (high - low + 1));
                } else {
                    scaled += std::string(id) + (copy > 0 ? "_" + std::to_string(copy) : "");
                }
                scaled += std::string(lines[line].substr(id.size())) + "\n";
            }
        }
        return scaled;
    }

    fs::path path_ = fs::temp_directory_path() / ("bench-sources-scaled-" + std::to_string(::getpid()));
};

void ReadAllPlain(benchmark::State& state, const fs::path& sources) {
    const std::vector<nrbf::TableDeclaration> tables = Data::TableDeclarations();
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const auto& table : tables) {
            auto read = ReadPlainCsv(table.schema, sources / (table.schema.assetName + ".csv"));
            rows += read.size();
            benchmark::DoNotOptimize(read);
        }
    }
    state.counters["tables"] = static_cast<double>(tables.size());
    state.counters["rows"] = static_cast<double>(rows);
}

// Every load also counts off the login countdown, which logs a line, and past the login's steps
// an error; a terminal would dominate the figure, so standard error is dropped while timing.
class QuietErrors {
public:
    QuietErrors() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    ~QuietErrors() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int saved_;
};

template <class T>
void Read() {
    using Key = std::remove_cvref_t<decltype(std::declval<T&>().Id)>;
    auto rows = Data::DbParser<T, Key>::GetDataAsDictionary(T::Binding().Schema().assetName);
    benchmark::DoNotOptimize(rows);
}

void BM_ReadDefinitionTables(benchmark::State& state) {
    static const BuiltAssets assets;
    engine::Assets::SetRoot(assets.Path());
    for (auto _ : state) {
        Read<Data::DbCost>();
        Read<Data::DbCurrency>();
        Read<Data::DbDungeonMeta>();
        Read<Data::DbGrade>();
        Read<Data::DbLock>();
        Read<Data::DbPlay>();
        Read<Data::DbStat>();
    }
}
BENCHMARK(BM_ReadDefinitionTables);

void LoadAll(benchmark::State& state, const fs::path& assets) {
    engine::Assets::SetRoot(assets);
    const QuietErrors quiet;
    for (auto _ : state) Data::LoadDesignTables();
    state.counters["tables"] = static_cast<double>(Data::DesignTables().size());
}

void BM_LoadAllTables(benchmark::State& state) {
    static const BuiltAssets assets;
    LoadAll(state, assets.Path());
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

void BM_PlainCsvAllTables(benchmark::State& state) { ReadAllPlain(state, kSources); }
BENCHMARK(BM_PlainCsvAllTables)->Unit(benchmark::kMillisecond);

void BM_LoadAllTablesScaledTenTimes(benchmark::State& state) {
    static const ScaledAssets assets(10);
    LoadAll(state, assets.Path());
    state.counters["rows"] = static_cast<double>(assets.Rows());
}
BENCHMARK(BM_LoadAllTablesScaledTenTimes)->Unit(benchmark::kMillisecond);

void BM_PlainCsvAllTablesScaledTenTimes(benchmark::State& state) {
    static const ScaledSources sources(10);
    ReadAllPlain(state, sources.Path());
}
BENCHMARK(BM_PlainCsvAllTablesScaledTenTimes)->Unit(benchmark::kMillisecond);

}  // namespace
