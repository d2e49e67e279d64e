#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/DesignTable.h"
#include "platform/nrbf/TableBuild.h"

namespace Data {

// The design tables, in the order the login loads them (data/DesignTableList.h).
std::span<const DesignTable> DesignTables();

// What the table tool writes the assets from: every design table's declaration, in the same order.
std::vector<platform::nrbf::TableDeclaration> TableDeclarations();

// Loads every table in order. The first failure is rethrown as std::runtime_error naming the
// table; the tables after it stay unloaded.
void LoadDesignTables();

// Loads every table in order and checks its rules, going on past failures, then checks that every
// text id the rows name has a text in every locale shipped under the asset folder's "strings".
// One line per problem, naming the table and, where the reader knows it, the row; empty when
// everything is sound.
std::vector<std::string> CheckDesignTables();

}  // namespace Data
