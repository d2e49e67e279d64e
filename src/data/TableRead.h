#pragma once

#include <atomic>
#include <exception>
#include <filesystem>
#include <future>
#include <string>
#include <utility>

#include "data/DbParser.h"
#include "engine/Assets.h"

namespace Data {

// One design table's asset read and parsed ahead of its load, by whichever thread comes to it
// first: a worker of the read-ahead, or the load itself when no worker has started it yet.
class TableRead {
public:
    TableRead() = default;
    virtual ~TableRead() = default;
    TableRead(const TableRead&) = delete;
    TableRead& operator=(const TableRead&) = delete;

    // Reads now unless another thread has started; what the read gave or threw is kept.
    void TryRun() {
        if (!started_.exchange(true)) Run();
    }

protected:
    virtual void Run() = 0;

private:
    std::atomic<bool> started_{false};
};

template <class T, class U>
class TypedTableRead final : public TableRead {
public:
    // The folder must outlive the read.
    TypedTableRead(const engine::Assets& assets, std::string fileName)
        : assets_(assets), fileName_(std::move(fileName)), rows_(promise_.get_future()) {}

    // Whether this is the read a load of fileName from that folder would make.
    bool Reads(const std::filesystem::path& root, const std::string& fileName) const {
        return assets_.root() == root && fileName_ == fileName;
    }

    // The rows, read here when no worker has started on them, else once the worker is done;
    // rethrows what the read threw. Once only.
    DbDictionary<T, U> Take() {
        TryRun();
        return rows_.get();
    }

private:
    void Run() override {
        try {
            promise_.set_value(DbParser<T, U>::GetDataAsDictionary(assets_, fileName_));
        } catch (...) {
            promise_.set_exception(std::current_exception());
        }
    }

    const engine::Assets& assets_;
    const std::string fileName_;
    std::promise<DbDictionary<T, U>> promise_;
    std::future<DbDictionary<T, U>> rows_;
};

}  // namespace Data
