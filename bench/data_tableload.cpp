// Loading the design tables from their assets: the definition tables read alone, all 109 tables
// loaded as the login loads them, and the same data scaled ten times by the generator below.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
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
#include "platform/nrbf/Conventions.h"
#include "platform/nrbf/TableBuild.h"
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
        const auto report = nrbf::BuildTables(nrbf::TableRegistry::Instance().Tables(), kSources, path_);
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
        for (const auto& table : nrbf::TableRegistry::Instance().Tables()) {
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

void BM_LoadAllTablesScaledTenTimes(benchmark::State& state) {
    static const ScaledAssets assets(10);
    LoadAll(state, assets.Path());
    state.counters["rows"] = static_cast<double>(assets.Rows());
}
BENCHMARK(BM_LoadAllTablesScaledTenTimes)->Unit(benchmark::kMillisecond);

}  // namespace
