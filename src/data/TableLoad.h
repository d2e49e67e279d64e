#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/TextIds.h"

namespace Data {

// One design table of the login's fixed load order.
struct DesignTable {
    std::string name;                     // the row class
    void (*load)();                       // loads the table through a throw-away row
    std::vector<std::string> (*check)();  // design rules over the loaded rows, or none
    std::vector<TextIdUse> (*textIds)();  // the text ids the loaded rows name
};

// The design tables, in the order the login loads them: one after another, each complete before
// the next, so that a table whose load reads another comes after it.
std::span<const DesignTable> DesignTables();

// Loads every table in order. The first failure is rethrown as std::runtime_error naming the
// table; the tables after it stay unloaded.
void LoadDesignTables();

// Loads every table in order and checks its rules, going on past failures, then checks that every
// text id the rows name has a text in every locale shipped under the asset folder's "strings".
// One line per problem, naming the table and, where the reader knows it, the row; empty when
// everything is sound.
std::vector<std::string> CheckDesignTables();

}  // namespace Data
