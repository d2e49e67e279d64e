// Reading the definition tables from their assets, as the login's table load does (without the
// countdown, whose log line would dominate a repeated load).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <unistd.h>

#include "data/DbCost.h"
#include "data/DbCurrency.h"
#include "data/DbDungeonMeta.h"
#include "data/DbGrade.h"
#include "data/DbLock.h"
#include "data/DbPlay.h"
#include "data/DbStat.h"
#include "data/TableLoad.h"
#include "engine/Assets.h"
#include "platform/nrbf/TableBuild.h"

namespace {

namespace fs = std::filesystem;

// The shipped sources, written by the table tool into a folder of this run's own.
class BuiltAssets {
public:
    BuiltAssets() : path_(fs::temp_directory_path() / ("bench-tables-" + std::to_string(::getpid()))) {
        const fs::path sources = fs::path(__FILE__).parent_path().parent_path() / "assets/tables";
        const auto report =
            platform::nrbf::BuildTables(platform::nrbf::TableRegistry::Instance().Tables(), sources, path_);
        for (const auto& error : report.errors) std::cerr << error.ToString() << '\n';
        if (!report.errors.empty()) std::exit(1);
        engine::Assets::SetRoot(path_);
    }
    ~BuiltAssets() { fs::remove_all(path_); }

private:
    fs::path path_;
};

template <class T>
void Read() {
    using Key = std::remove_cvref_t<decltype(std::declval<T&>().Id)>;
    auto rows = Data::DbParser<T, Key>::GetDataAsDictionary(T::Binding().Schema().assetName);
    benchmark::DoNotOptimize(rows);
}

void BM_ReadDefinitionTables(benchmark::State& state) {
    static const BuiltAssets assets;
    // Every table the login loads so far is a definition table.
    benchmark::DoNotOptimize(Data::DesignTables().size());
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

}  // namespace
