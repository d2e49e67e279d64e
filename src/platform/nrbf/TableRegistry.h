#pragma once

#include <vector>

#include "platform/nrbf/Schema.h"
#include "platform/nrbf/TableCompiler.h"

namespace platform::nrbf {

// A design table as the table tool sees it: its columns and its own extra rules, if any.
struct TableDeclaration {
    TableSchema schema;
    TableCheck check;
};

// Every design table declared in the program, in declaration order. Table classes add themselves
// with a TableRegistration at namespace scope; a program linking them as a static library must
// link it whole (CMake's $<LINK_LIBRARY:WHOLE_ARCHIVE,...>) so that the registrations are kept.
class TableRegistry {
public:
    static TableRegistry& Instance();

    void Add(TableDeclaration declaration) { tables_.push_back(std::move(declaration)); }
    const std::vector<TableDeclaration>& Tables() const { return tables_; }

private:
    std::vector<TableDeclaration> tables_;
};

struct TableRegistration {
    explicit TableRegistration(TableSchema schema, TableCheck check = {}) {
        TableRegistry::Instance().Add({std::move(schema), std::move(check)});
    }
};

} // namespace platform::nrbf
