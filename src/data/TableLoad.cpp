#include "data/TableLoad.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "data/DesignTableList.h"
#include "data/RowRules.h"
#include "data/TableRead.h"
#include "engine/Assets.h"
#include "platform/nrbf/Conventions.h"

namespace Data {
namespace {

// The folder under the asset root that holds the game's text tables, one folder per locale.
constexpr const char* kStringsFolder = "strings";
// With the largest reads first, a third thread ends the reads about a fifth sooner than two;
// the main thread, setting up meanwhile, takes any table it reaches before them.
constexpr unsigned kMostReadWorkers = 3;

DesignTableReadAhead* waiting = nullptr;

// The tables by the size of their assets, largest first, so the long reads start at once and
// the short ones fill in behind them; a missing asset counts as empty.
std::vector<std::size_t> LargestFirst(const std::vector<DesignTable>& tables, const std::filesystem::path& root) {
    namespace conventions = platform::nrbf::conventions;
    std::vector<std::pair<std::uintmax_t, std::size_t>> sized;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const std::string file = tables[i].declaration.schema.assetName + std::string(conventions::kAssetExtension);
        std::error_code error;
        const std::uintmax_t bytes = std::filesystem::file_size(root / conventions::kAssetFolder / file, error);
        sized.emplace_back(error ? 0 : bytes, i);
    }
    std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::size_t> order;
    for (const auto& [bytes, table] : sized) order.push_back(table);
    return order;
}

const std::vector<DesignTable>& Tables() {
#define IDLE_DESIGN_TABLE_ENTRY(Class) Class##Entry(),
    static const std::vector<DesignTable> tables{IDLE_DESIGN_TABLES(IDLE_DESIGN_TABLE_ENTRY)};
#undef IDLE_DESIGN_TABLE_ENTRY
    return tables;
}

// The waiting read-ahead for one load, or one of its own; its reads end with the load.
class ReadsForLoad {
public:
    ReadsForLoad() {
        if (!waiting) own_.emplace();
        reads_ = std::exchange(waiting, nullptr);
    }
    ~ReadsForLoad() { reads_->Finish(); }
    ReadsForLoad(const ReadsForLoad&) = delete;
    ReadsForLoad& operator=(const ReadsForLoad&) = delete;

private:
    std::optional<DesignTableReadAhead> own_;
    DesignTableReadAhead* reads_ = nullptr;
};

}  // namespace

DesignTableReadAhead::DesignTableReadAhead() : assets_(engine::Assets::Shared().root()) {
    for (const DesignTable& table : Tables()) reads_.push_back(table.readAhead(assets_));
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    const unsigned count = std::min(kMostReadWorkers, cores);
    for (unsigned i = 0; i < count; ++i) {
        workers_.emplace_back([this] {
            // The sizes are looked up here, off the thread that goes on setting up.
            std::call_once(ordered_, [this] { order_ = LargestFirst(Tables(), assets_.root()); });
            for (std::size_t at = next_++; at < order_.size(); at = next_++) reads_[order_[at]]->TryRun();
        });
    }
    waiting = this;
}

DesignTableReadAhead::~DesignTableReadAhead() { Finish(); }

void DesignTableReadAhead::Finish() {
    if (waiting == this) waiting = nullptr;
    next_ = reads_.size();
    workers_.clear();
    reads_.clear();
}

std::span<const DesignTable> DesignTables() { return Tables(); }

std::vector<platform::nrbf::TableDeclaration> TableDeclarations() {
    std::vector<platform::nrbf::TableDeclaration> declarations;
    for (const DesignTable& table : Tables()) declarations.push_back(table.declaration);
    return declarations;
}

void LoadDesignTables() {
    const ReadsForLoad reads;
    for (const DesignTable& table : Tables()) {
        try {
            table.load();
        } catch (const std::exception& error) {
            throw std::runtime_error(table.name + ": " + error.what());
        }
    }
}

std::vector<std::string> CheckDesignTables() {
    std::vector<std::string> problems;
    std::vector<TextIdUse> textIds;
    const ReadsForLoad reads;
    for (const DesignTable& table : Tables()) {
        try {
            table.load();
        } catch (const std::exception& error) {
            problems.push_back(table.name + ": " + error.what());
            continue;
        }
        Append(textIds, table.textIds());
        if (!table.check) continue;
        for (const std::string& problem : table.check()) problems.push_back(table.name + ": " + problem);
    }
    Append(problems, MissingTexts(textIds, engine::Assets::Shared().root() / kStringsFolder));
    return problems;
}

}  // namespace Data
