#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "data/DesignTable.h"
#include "engine/Assets.h"
#include "platform/nrbf/TableBuild.h"

namespace Data {

// Reads and parses every design table's asset on a few worker threads while it lives, largest
// asset first, from the asset folder set when it is made, so that the load finds the rows ready. The load itself still
// goes table by table in order: what a table does with other tables' rows, its count step and its
// errors stay where they were. The next LoadDesignTables or CheckDesignTables takes the reads and
// ends them; reads nobody took are dropped.
class DesignTableReadAhead {
public:
    DesignTableReadAhead();
    ~DesignTableReadAhead();
    DesignTableReadAhead(const DesignTableReadAhead&) = delete;
    DesignTableReadAhead& operator=(const DesignTableReadAhead&) = delete;

    // Lets the workers finish the read they are on, then drops every read; a later load reads
    // for itself.
    void Finish();

private:
    engine::Assets assets_;
    std::vector<std::shared_ptr<TableRead>> reads_;  // in load order
    std::once_flag ordered_;
    std::vector<std::size_t> order_;  // the reads the workers take, in turn
    std::atomic<std::size_t> next_{0};
    std::vector<std::jthread> workers_;
};

// The design tables, in the order the login loads them (data/DesignTableList.h).
std::span<const DesignTable> DesignTables();

// What the table tool writes the assets from: every design table's declaration, in the same order.
std::vector<platform::nrbf::TableDeclaration> TableDeclarations();

// Loads every table in order, taking the reads of a waiting read-ahead or making its own. The first failure is rethrown as std::runtime_error naming the
// table; the tables after it stay unloaded.
void LoadDesignTables();

// Loads every table in order and checks its rules, going on past failures, then checks that every
// text id the rows name has a text in every locale shipped under the asset folder's "strings".
// One line per problem, naming the table and, where the reader knows it, the row; empty when
// everything is sound.
std::vector<std::string> CheckDesignTables();

}  // namespace Data
