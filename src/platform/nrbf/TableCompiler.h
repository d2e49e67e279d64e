#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/Result.h"
#include "platform/nrbf/Schema.h"

namespace platform::nrbf {

// A problem in a table source, placed by file, line (from 1) and field number (from 1; 0 for the
// whole line, or the whole file with line 0).
struct Diagnostic {
    std::string file;
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message;

    // "file:line:column: message"
    std::string ToString() const;
};

// A finding of a table's own check, by row (from 0, in source order) and column name.
struct RowProblem {
    std::size_t row = 0;
    std::string column;
    std::string message;
};

// Extra rules of one table over its typed rows, beyond the column types (a reward text's parts, say).
using TableCheck = std::function<std::vector<RowProblem>(const std::vector<Cells>& rows)>;

struct CompiledTable {
    std::vector<Cells> rows;
    std::vector<Diagnostic> errors;
};

// Reads one cell of a column from its CSV text. Lists are items joined by '|'; an empty cell is an
// empty list. Enumerations are given by member name; dates as "yyyy.M.d" or "yyyy-M-d", with an
// optional " HH:mm:ss".
Result<Cell> ParseCell(std::string_view text, const ColumnType& type);

// Types and checks a table's CSV source: the header must name every source column (filled columns
// may be left out) and nothing else; every cell must fit its column; keys must be unique.
CompiledTable CompileTable(const TableSchema& schema, std::string_view csv, const std::string& fileName,
                           const TableCheck& check = {});

} // namespace platform::nrbf
